// The Run screen's status line. It says which classroom keys work from any program (or what the
// desktop refused of them); a notice for the teacher (a play that went wrong while the class was
// watching) takes its place, in red, until the next play.
#pragma once

#include <QObject>
#include <QString>

class QLabel;

class RunStatus : public QObject {
  Q_OBJECT
 public:
  explicit RunStatus(QLabel* line);

  QString notice() const { return notice_; }

 public slots:
  void setKeys(const QString& text);
  void setNotice(const QString& text);
  void clearNotice() { setNotice(QString()); }

 private:
  void show();

  QLabel* line_;
  QString keys_, notice_;
};
