#include "LessonStrip.h"

#include "ElidedName.h"
#include "IniFile.h"
#include "LessonStore.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <optional>

namespace {
constexpr const char* Section = "Strip";
const QColor Background(0xF4, 0xF8, 0xFC);
const QColor Border(0x5C, 0x92, 0xDA);
constexpr int Margin = 12;

QPushButton* bigButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setToolTip(hint);
  button->setAccessibleName(caption);
  // A click must leave the keyboard with the program in front.
  button->setFocusPolicy(Qt::NoFocus);
  button->setMinimumSize(116, 44);
  QFont font = button->font();
  font.setPointSize(12);
  font.setBold(true);
  button->setFont(font);
  return button;
}

std::optional<int> storedNumber(const char* key) {
  const auto text = ReadIniValue(SettingsFilePath(), QLatin1String(Section), QLatin1String(key));
  bool ok = false;
  const int value = text ? text->toInt(&ok) : 0;
  return ok ? std::optional<int>(value) : std::nullopt;
}
}  // namespace

LessonStrip::LessonStrip(QWidget* runScreen) : QWidget(runScreen) {
  setObjectName(QStringLiteral("LessonStrip"));
  setWindowTitle(QStringLiteral("Orvane lesson strip"));
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                 Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setToolTip(QStringLiteral("Drag the strip to move it"));

  LabelLesson = new QLabel(this);
  LabelLesson->setObjectName(QStringLiteral("LabelLesson"));
  QFont bold = LabelLesson->font();
  bold.setBold(true);
  bold.setPointSize(11);
  LabelLesson->setFont(bold);
  ImageKind = new QLabel(this);
  ImageKind->setObjectName(QStringLiteral("ImageKind"));
  ImageKind->setFixedSize(24, 24);
  LabelNext = new QLabel(this);
  LabelNext->setObjectName(QStringLiteral("LabelNext"));
  LabelNext->setTextFormat(Qt::PlainText);
  LabelNext->setMinimumWidth(280);
  for (QLabel* label : {LabelLesson, LabelNext}) label->setAttribute(Qt::WA_TransparentForMouseEvents);

  BackButton = bigButton(this, "BackButton", QStringLiteral("\u25C0 Back"),
                         QStringLiteral("Play the entry before the one on show"));
  NextButton =
      bigButton(this, "NextButton", QStringLiteral("Next \u25B6"), QStringLiteral("Play the next entry"));
  ShowButton = bigButton(this, "ShowButton", QStringLiteral("Show Orvane"),
                         QStringLiteral("Bring Orvane's Run screen to the front"));
  connect(BackButton, &QPushButton::clicked, this, &LessonStrip::back);
  connect(NextButton, &QPushButton::clicked, this, &LessonStrip::next);
  CodeButton = bigButton(this, "CodeButton", QStringLiteral("Show code"),
                         QStringLiteral("Show the phone remote's code, for a phone to join"));
  CodeButton->hide();
  connect(ShowButton, &QPushButton::clicked, this, &LessonStrip::showOrvane);
  connect(CodeButton, &QPushButton::clicked, this, &LessonStrip::showCode);

  auto* nextLine = new QHBoxLayout;
  nextLine->addWidget(ImageKind);
  nextLine->addWidget(LabelNext, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BackButton);
  buttons->addWidget(NextButton);
  buttons->addWidget(ShowButton);
  buttons->addWidget(CodeButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(Margin, Margin - 4, Margin, Margin);
  layout->addWidget(LabelLesson);
  layout->addLayout(nextLine);
  layout->addLayout(buttons);
}

void LessonStrip::ShowLesson(const QString& name, const QColor& colour) {
  QPalette palette = LabelLesson->palette();
  palette.setColor(QPalette::WindowText, colour);
  LabelLesson->setPalette(palette);
  LabelLesson->setText(ElideName(name, fontMetrics(), 360));
  LabelLesson->setToolTip(LabelLesson->text() == name ? QString() : name);
}

void LessonStrip::ShowNext(const QString& title, const QPixmap& kindIcon) {
  const QString text =
      title.isEmpty() ? QStringLiteral("End of the lesson") : QStringLiteral("Next: ") + title;
  LabelNext->setText(ElideName(text, LabelNext->fontMetrics(), 320));
  LabelNext->setToolTip(LabelNext->text() == text ? QString() : text);
  ImageKind->setPixmap(title.isEmpty() ? QPixmap() : kindIcon);
}

void LessonStrip::ShowRemote(bool on) {
  if (CodeButton->isVisibleTo(this) == on) return;
  CodeButton->setVisible(on);
  if (!isVisible()) return;
  // Wider or narrower by the button: still whole on its screen.
  adjustSize();
  const QRect area = screen()->availableGeometry();
  if (geometry().right() > area.right()) move(area.right() - width(), y());
}

void LessonStrip::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  placeAsLastTime();
}

void LessonStrip::placeAsLastTime() {
  adjustSize();
  QScreen* primary = QGuiApplication::primaryScreen();
  const QRect home = primary ? primary->availableGeometry() : QRect(0, 0, 1024, 768);
  const auto left = storedNumber("Left"), top = storedNumber("Top");
  QRect place(home.right() - width() - 24, home.top() + 24, width(), height());
  if (left && top) place.moveTopLeft(QPoint(*left, *top));
  // A place on a screen that is gone (a projector unplugged since) brings it back home.
  if (!QGuiApplication::screenAt(place.center()))
    place.moveTopLeft(QPoint(home.right() - width() - 24, home.top() + 24));
  move(place.topLeft());
}

void LessonStrip::keepPlace() {
  WriteIniValue(SettingsFilePath(), QLatin1String(Section), QStringLiteral("Left"), QString::number(x()));
  WriteIniValue(SettingsFilePath(), QLatin1String(Section), QStringLiteral("Top"), QString::number(y()));
}

void LessonStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  dragging_ = true;
  grabbedAt_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void LessonStrip::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) move(event->globalPosition().toPoint() - grabbedAt_);
}

void LessonStrip::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_ || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  dragging_ = false;
  keepPlace();
}

void LessonStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Background);
  painter.setPen(QPen(Border, 2));
  painter.drawRect(rect().adjusted(1, 1, -1, -1));
}
