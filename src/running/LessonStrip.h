// The lesson strip: a small window that stays on top of every program, so the teacher can step
// through the lesson while a picture viewer, a presentation or a browser is in front. It never
// takes the keyboard from the program in front, moves where it is dragged, and keeps its place
// in the settings file ([Strip] Left= and Top=) for next time.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class LessonStrip : public QWidget {
  Q_OBJECT
 public:
  // A tool window of the Run screen: it shares the Run screen's modality and closes with it.
  explicit LessonStrip(QWidget* runScreen);

  void ShowLesson(const QString& name, const QColor& colour);
  // What the next play opens; an empty title once the lesson has been played to its end.
  void ShowNext(const QString& title, const QPixmap& kindIcon);
  // Whether the phone remote is on: then the strip can bring its code back.
  void ShowRemote(bool on);

  QLabel* LabelLesson;
  QLabel* LabelNext;
  QLabel* ImageKind;
  QPushButton* BackButton;
  QPushButton* NextButton;
  QPushButton* ShowButton;
  QPushButton* CodeButton;

 signals:
  void back();
  void next();
  void showOrvane();
  void showCode();

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void placeAsLastTime();
  void keepPlace();

  QPoint grabbedAt_;  // where in the strip the drag began
  bool dragging_ = false;
};
