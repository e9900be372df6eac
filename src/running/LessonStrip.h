// The lesson strip: a small window that stays on top of every program, so the teacher can step
// through the lesson while a picture viewer, a presentation or a browser is in front. It never
// takes the keyboard from the program in front, moves where it is dragged, and keeps its place
// in the settings file ([Strip] Left= and Top=) for next time, whole on a screen whatever the
// screens have become. It says what is on show and what comes next, in text that can be made
// large enough to read from the back of the room.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <optional>

class LessonStrip : public QWidget {
  Q_OBJECT
 public:
  // A tool window of the Run screen: it shares the Run screen's modality and closes with it.
  explicit LessonStrip(QWidget* runScreen);

  void showLesson(const QString& name, const QColor& colour);
  // What is on show now, as "Now: <title>".
  void showNow(const QString& text);
  // What the next play opens; an empty title once the lesson has been played to its end.
  void showNext(const QString& title, const QPixmap& kindIcon);
  // Whether the projector is blacked out: the button then brings the picture back.
  void showBlackedOut(bool on);
  // What went wrong with the last play, told here while the class watches; empty: nothing.
  void showNotice(const QString& text);
  // Whether the phone remote is on: then the strip can bring its code back.
  void showRemote(bool on);

 public slots:
  // Back on top of a window that has just covered it.
  void reraise();

 signals:
  void back();
  void next();
  void blackOut();  // on, or back off
  void showOrvane();
  void showCode();

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Moves the strip to `asked`, whole on a screen (see StripPlace.h).
  void placeAt(std::optional<QPoint> asked);
  void keepWhole();
  void screensChanged();
  void setTextSize(bool large);
  void showTexts();

  QLabel* lessonName_;
  QLabel* nowLine_;
  QLabel* nextLine_;
  QLabel* nextKind_;
  QLabel* notice_;
  QPushButton* backButton_;
  QPushButton* nextButton_;
  QPushButton* blackOutButton_;
  QPushButton* showButton_;
  QPushButton* codeButton_;
  QPushButton* textSizeButton_;  // large text, stored as [Strip] LargeText=
  QString lesson_, now_, next_;
  int nameWidth_ = 0;
  void keepPlace();

  QPoint grabbedAt_;  // where in the strip the drag began
  bool dragging_ = false;
};
