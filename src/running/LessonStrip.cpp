/*
 * Builds the floating strip shown over the program in front: the lesson's name, the entry on show,
 * the next one with its kind's icon, a notice line and big buttons whose clicks are passed on as
 * signals. The show setters keep the full texts and showTexts() shortens each to nameWidth_, so a
 * change of text size shortens them again. keepWhole() refits the size to what is shown, and
 * placeAt() hands the asked point, every screen's available area and the Run screen's frame to
 * StripPlace. The position is saved after a drag and read back on each show, and the text size is
 * saved on each toggle.
 */
#include "LessonStrip.h"
#include "ControlNames.h"

#include "ElidedName.h"
#include "IniFile.h"
#include "LessonStore.h"
#include "StripPlace.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

namespace {
// The section holding LargeText, Left and Top.
constexpr const char* Section = "Strip";
const QColor Background(0xF4, 0xF8, 0xFC);
const QColor Border(0x5C, 0x92, 0xDA);
constexpr int Margin = 12;

// Point sizes of the strip's text, as it is and in large text, read from the back of a room.
struct TextSizes {
  int lesson, lines, notice, buttons, nameWidth;  // nameWidth: pixels a name may take before it is shortened
};
// All point sizes except nameWidth, which also bounds the next line from below (four fifths: 288
// or 496 pixels) and the notice from above (plus 160: 520 or 780 pixels).
constexpr TextSizes Usual{13, 12, 11, 12, 360};
constexpr TextSizes Large{22, 20, 16, 17, 620};

QPushButton* bigButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setToolTip(hint);
  button->setAccessibleName(caption);
  // A click must leave the keyboard with the program in front.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

void setPointSize(QWidget* widget, int points, bool bold) {
  QFont font = widget->font();
  font.setPointSize(points);
  font.setBold(bold);
  widget->setFont(font);
}

// A value that is missing or not a whole number gives nothing, so each caller picks its own
// default.
std::optional<int> storedNumber(const char* key) {
  const auto text = ReadIniValue(SettingsFilePath(), QLatin1String(Section), QLatin1String(key));
  bool ok = false;
  const int value = text ? text->toInt(&ok) : 0;
  return ok ? std::optional<int>(value) : std::nullopt;
}
}  // namespace

LessonStrip::LessonStrip(QWidget* runScreen) : QWidget(runScreen) {
  setObjectName(QLatin1String(control::strip::Window));
  setWindowTitle(tr("Orvane lesson strip"));
  // On X11 the window manager keeps a full-screen program in front above every window it manages:
  // the strip stays out of its hands, and so above it (raised again when a new window comes).
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                 Qt::WindowDoesNotAcceptFocus |
                 (QGuiApplication::platformName() == QLatin1String("xcb") ? Qt::X11BypassWindowManagerHint
                                                                          : Qt::WindowFlags()));
  // Showing the strip does not activate it, so the program in front keeps the keyboard.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setToolTip(tr("Drag the strip to move it"));

  lessonName_ = new QLabel(this);
  lessonName_->setObjectName(QLatin1String(control::strip::LessonName));
  nowLine_ = new QLabel(this);
  nowLine_->setObjectName(QLatin1String(control::strip::Now));
  nowLine_->setTextFormat(Qt::PlainText);
  nextKind_ = new QLabel(this);
  nextKind_->setObjectName(QLatin1String(control::strip::NextKind));
  nextKind_->setFixedSize(24, 24);
  nextLine_ = new QLabel(this);
  nextLine_->setObjectName(QLatin1String(control::strip::Next));
  nextLine_->setTextFormat(Qt::PlainText);
  notice_ = new QLabel(this);
  notice_->setObjectName(QLatin1String(control::strip::Notice));
  notice_->setTextFormat(Qt::PlainText);
  notice_->setWordWrap(true);
  notice_->hide();
  QPalette warning = notice_->palette();
  warning.setColor(QPalette::WindowText, QColor(0xA0, 0x10, 0x10));
  notice_->setPalette(warning);
  // Clicks pass through these labels to the strip itself, so a drag started on their text moves
  // it.
  for (QLabel* label : {lessonName_, nowLine_, nextLine_, notice_})
    label->setAttribute(Qt::WA_TransparentForMouseEvents);

  backButton_ =
      bigButton(this, control::strip::Back, tr("\u25C0 Back"), tr("Play the entry before the one on show"));
  nextButton_ = bigButton(this, control::strip::PlayNext, tr("Next \u25B6"), tr("Play the next entry"));
  blackOutButton_ = bigButton(this, control::strip::BlackOut, tr("Black out"),
                              tr("Cover the projector's screen with black, and bring it back"));
  // Checkable so it shows the black-out state; showBlackedOut() sets that state from outside.
  blackOutButton_->setCheckable(true);
  connect(blackOutButton_, &QPushButton::clicked, this, &LessonStrip::blackOut);
  showButton_ = bigButton(this, control::strip::ShowOrvane, tr("Show Orvane"),
                          tr("Bring Orvane's Run screen to the front"));
  connect(backButton_, &QPushButton::clicked, this, &LessonStrip::back);
  connect(nextButton_, &QPushButton::clicked, this, &LessonStrip::next);
  codeButton_ = bigButton(this, control::strip::ShowCode, tr("Show code"),
                          tr("Show the phone remote's code, for a phone to join"));
  // Hidden until showRemote(true).
  codeButton_->hide();
  textSizeButton_ = bigButton(this, control::strip::TextSize, tr("A+"),
                              tr("Larger text, to read from the back of the room"));
  textSizeButton_->setCheckable(true);
  // Each toggle writes LargeText as 1 or 0 before the text is resized.
  connect(textSizeButton_, &QPushButton::toggled, this, [this](bool large) {
    WriteIniValue(SettingsFilePath(), QLatin1String(Section), QStringLiteral("LargeText"),
                  QString::number(large ? 1 : 0));
    setTextSize(large);
  });
  connect(showButton_, &QPushButton::clicked, this, &LessonStrip::showOrvane);
  connect(codeButton_, &QPushButton::clicked, this, &LessonStrip::showCode);

  auto* lessonLine = new QHBoxLayout;
  lessonLine->addWidget(lessonName_, 1);
  lessonLine->addWidget(blackOutButton_);
  lessonLine->addWidget(textSizeButton_);
  auto* nextLine = new QHBoxLayout;
  nextLine->addWidget(nextKind_);
  nextLine->addWidget(nextLine_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(backButton_);
  buttons->addWidget(nextButton_);
  buttons->addWidget(showButton_);
  buttons->addWidget(codeButton_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(Margin, Margin - 4, Margin, Margin);
  layout->addLayout(lessonLine);
  layout->addWidget(nowLine_);
  layout->addLayout(nextLine);
  layout->addWidget(notice_);
  layout->addLayout(buttons);

  // Blocked so restoring the saved choice does not write it straight back; setTextSize is then
  // called by hand.
  const QSignalBlocker quiet(textSizeButton_);
  // Anything but a stored 1 means usual text.
  textSizeButton_->setChecked(storedNumber("LargeText").value_or(0) == 1);
  setTextSize(textSizeButton_->isChecked());
  // A screen plugged in, unplugged or resized: the strip stays whole on one.
  const auto watch = [this](QScreen* screen) {
    connect(screen, &QScreen::availableGeometryChanged, this, &LessonStrip::screensChanged);
  };
  // Screens present now are watched here, later ones as they are added.
  for (QScreen* screen : QGuiApplication::screens()) watch(screen);
  connect(qGuiApp, &QGuiApplication::screenAdded, this, [this, watch](QScreen* screen) {
    watch(screen);
    screensChanged();
  });
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, &LessonStrip::screensChanged);
}

void LessonStrip::setTextSize(bool large) {
  const TextSizes& sizes = large ? Large : Usual;
  setPointSize(lessonName_, sizes.lesson, true);
  setPointSize(nowLine_, sizes.lines, true);
  setPointSize(nextLine_, sizes.lines, false);
  setPointSize(notice_, sizes.notice, false);
  for (QPushButton* button :
       {backButton_, nextButton_, blackOutButton_, showButton_, codeButton_, textSizeButton_})
    setPointSize(button, sizes.buttons, true);
  // Text width plus 28 and text height plus 24: a caption 60 pixels wide gives a button at least
  // 88 wide. The A+ button gets no such minimum.
  for (QPushButton* button : {backButton_, nextButton_, blackOutButton_, showButton_, codeButton_})
    button->setMinimumSize(button->fontMetrics().horizontalAdvance(button->text()) + 28,
                           button->fontMetrics().height() + 24);
  textSizeButton_->setText(large ? tr("A\u2212") : tr("A+"));
  textSizeButton_->setToolTip(large ? tr("Smaller text")
                                    : tr("Larger text, to read from the back of the room"));
  nameWidth_ = sizes.nameWidth;
  nextLine_->setMinimumWidth(nameWidth_ * 4 / 5);
  notice_->setMaximumWidth(nameWidth_ + 160);
  showTexts();
  // A hidden strip is placed when it is next shown, in showEvent.
  if (isVisible()) keepWhole();
}

void LessonStrip::showTexts() {
  const auto put = [this](QLabel* label, const QString& text) {
    label->setText(ElideName(text, label->fontMetrics(), nameWidth_));
    // The tooltip carries the full text only when it was shortened.
    label->setToolTip(label->text() == text ? QString() : text);
  };
  put(lessonName_, lesson_);
  put(nowLine_, now_);
  put(nextLine_, next_);
}

void LessonStrip::showLesson(const QString& name, const QColor& colour) {
  QPalette palette = lessonName_->palette();
  palette.setColor(QPalette::WindowText, colour);
  lessonName_->setPalette(palette);
  lesson_ = name;
  showTexts();
}

void LessonStrip::showNow(const QString& text) {
  now_ = text;
  showTexts();
}

void LessonStrip::showBlackedOut(bool on) {
  blackOutButton_->setChecked(on);
  blackOutButton_->setText(on ? tr("Show again") : tr("Black out"));
  if (isVisible()) keepWhole();
}

void LessonStrip::showNext(const QString& title, const QPixmap& kindIcon) {
  // An empty title means there is no next entry, and the kind's icon is cleared too.
  next_ = title.isEmpty() ? tr("End of the lesson") : tr("Next: %1").arg(title);
  showTexts();
  nextKind_->setPixmap(title.isEmpty() ? QPixmap() : kindIcon);
}

void LessonStrip::showNotice(const QString& text) {
  // The same text needs no new layout, so the strip is not moved.
  if (notice_->text() == text) return;
  notice_->setText(text);
  notice_->setVisible(!text.isEmpty());
  if (isVisible()) keepWhole();
}

void LessonStrip::showRemote(bool on) {
  // isVisibleTo(this) reads the button's own state, which holds even while the strip is hidden.
  if (codeButton_->isVisibleTo(this) == on) return;
  codeButton_->setVisible(on);
  if (isVisible()) keepWhole();
}

void LessonStrip::keepWhole() {
  // Wider, narrower or taller by what it shows: still whole on its screen.
  adjustSize();
  // Placing at the current point lets StripPlace pull the strip back onto its screen when it has
  // grown.
  placeAt(pos());
}

void LessonStrip::screensChanged() {
  // Qt tells of a change before it has moved its windows: the strip is placed once all is settled.
  if (isVisible()) QTimer::singleShot(0, this, [this] { placeAt(pos()); });
}

void LessonStrip::reraise() {
  if (isVisible()) raise();
}

void LessonStrip::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  adjustSize();
  // Both coordinates must be stored; with only one, StripPlace is asked with no point.
  const auto left = storedNumber("Left"), top = storedNumber("Top");
  placeAt(left && top ? std::optional<QPoint>(QPoint(*left, *top)) : std::nullopt);
}

void LessonStrip::placeAt(std::optional<QPoint> asked) {
  const QWidget* run = parentWidget();
  // The Run screen's screen, else the primary one; with no screen at all, home is a 1024 by 768
  // rectangle at the origin.
  QScreen* teacher = run && run->screen() ? run->screen() : QGuiApplication::primaryScreen();
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens << screen->availableGeometry();
  const QRect home = teacher ? teacher->availableGeometry() : QRect(0, 0, 1024, 768);
  // The Run screen's frame is passed only while it is visible, an empty rectangle otherwise.
  move(StripPlace(asked, size(), screens, home, run && run->isVisible() ? run->frameGeometry() : QRect()));
}

void LessonStrip::keepPlace() {
  // Written as two separate values after a drag ends, and read back together in showEvent.
  WriteIniValue(SettingsFilePath(), QLatin1String(Section), QStringLiteral("Left"), QString::number(x()));
  WriteIniValue(SettingsFilePath(), QLatin1String(Section), QStringLiteral("Top"), QString::number(y()));
}

void LessonStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  dragging_ = true;
  // The offset from the frame's corner keeps the point under the cursor fixed while dragging.
  grabbedAt_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void LessonStrip::mouseMoveEvent(QMouseEvent* event) {
  // No screen check while dragging; the saved point goes through placeAt on the next show or
  // resize.
  if (dragging_) move(event->globalPosition().toPoint() - grabbedAt_);
}

void LessonStrip::mouseReleaseEvent(QMouseEvent* event) {
  // Other buttons, or a release without a press on the strip, go to QWidget.
  if (!dragging_ || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  dragging_ = false;
  keepPlace();
}

void LessonStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Background);
  painter.setPen(QPen(Border, 2));
  // Inset by one so the two-pixel pen's line falls wholly inside the widget.
  painter.drawRect(rect().adjusted(1, 1, -1, -1));
}
