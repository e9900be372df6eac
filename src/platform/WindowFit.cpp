#include "WindowFit.h"

#include "IniFile.h"
#include "LessonStore.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {
const QString Section = QStringLiteral("Windows");
const QString Maximised = QStringLiteral("maximised");
constexpr int LargestSide = 100000;

QScreen* screenOf(const QWidget* window) {
  if (const QWidget* owner = window->parentWidget()) return owner->window()->screen();
  return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// The frame the window manager puts around a window: this window's where it is known (once the
// window is shown, on X11), else that of another window already shown (they are drawn alike), else
// none.
QMargins frameOf(const QWidget* window) {
  if (const QWindow* own = window->windowHandle(); own && !own->frameMargins().isNull())
    return own->frameMargins();
  for (const QWindow* shown : QGuiApplication::topLevelWindows())
    if (shown->isVisible() && shown->type() != Qt::ToolTip && shown->type() != Qt::Popup &&
        !(shown->flags() & Qt::FramelessWindowHint) && !shown->frameMargins().isNull())
      return shown->frameMargins();
  return {};
}

class WindowFitter : public QObject {
 public:
  WindowFitter(QWidget* window, const QString& name, QSize usual)
      : QObject(window), window_(window), name_(name) {
    const std::optional<KeptWindow> kept = name.isEmpty() ? std::nullopt : ReadKeptWindow(name);
    const QSize size = kept ? kept->size : usual.isValid() ? usual : window->sizeHint();
    window->resize(size.expandedTo(window->minimumSizeHint()));
    maximise_ = kept && kept->maximised;
    // The controls are where they belong before the window is first shown.
    if (window->layout()) window->layout()->activate();
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    switch (event->type()) {
      case QEvent::Show: fit(); break;
      case QEvent::Move:
      case QEvent::Resize:
        // Once the window manager has framed the window, the frame is known: the window is moved
        // inside the screen if the frame sticks out.
        if (settling_ && window_->isVisible() && !frameOf(window_).isNull()) {
          settling_ = false;
          keepInside(false);
        }
        break;
      case QEvent::Hide: keep(); break;
      default: break;
    }
    return false;
  }

 private:
  void fit() {
    settling_ = !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    keepInside(!shownBefore_);
    if (!shownBefore_ && maximise_) window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
    shownBefore_ = true;
    given_ = current();
  }

  // Shrinks the window to what its screen has room for, and moves it inside (to the middle first).
  void keepInside(bool centre) {
    if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QScreen* screen = screenOf(window_);
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameOf(window_);
    const QSize room = area.size().shrunkBy(frame);
    const QSize size = window_->size().boundedTo(room).expandedTo(window_->minimumSize());
    if (size != window_->size()) window_->resize(size);
    const QSize framed = size.grownBy(frame);
    // Where the window manager has the frame now: the widget's own copy can lag behind.
    const QPoint now = window_->windowHandle() ? window_->windowHandle()->frameGeometry().topLeft()
                                               : window_->frameGeometry().topLeft();
    QPoint corner = centre ? area.center() - QPoint(framed.width() / 2, framed.height() / 2) : now;
    corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - framed.width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - framed.height())));
    if (corner != now) window_->move(corner);
  }

  KeptWindow current() const {
    const bool maximised = window_->isMaximized();
    return {maximised ? window_->normalGeometry().size() : window_->size(), maximised};
  }

  // Only a size the teacher gave is kept: one made to fit a small screen is not.
  void keep() {
    if (name_.isEmpty() || !shownBefore_) return;
    const KeptWindow now = current();
    if (now == given_ || now.size.isEmpty()) return;
    WriteKeptWindow(name_, now);
    given_ = now;
  }

  QWidget* window_;
  QString name_;
  KeptWindow given_;  // as it was shown
  bool maximise_ = false, shownBefore_ = false, settling_ = false;
};
}  // namespace

void FitOnScreen(QWidget* window, const QString& name, QSize usual) { new WindowFitter(window, name, usual); }

std::optional<KeptWindow> ReadKeptWindow(const QString& name) {
  static const QRegularExpression form(QStringLiteral("^(\\d{1,6})x(\\d{1,6})(?: +(\\w+))?$"));
  const QRegularExpressionMatch read =
      form.match(ReadIniValue(SettingsFilePath(), Section, name).value_or(QString()));
  if (!read.hasMatch()) return std::nullopt;
  const int width = read.captured(1).toInt(), height = read.captured(2).toInt();
  const QString state = read.captured(3);
  if (width < 1 || height < 1 || width > LargestSide || height > LargestSide) return std::nullopt;
  if (!state.isEmpty() && state != Maximised) return std::nullopt;
  return KeptWindow{QSize(width, height), !state.isEmpty()};
}

void WriteKeptWindow(const QString& name, const KeptWindow& kept) {
  QString value = QStringLiteral("%1x%2").arg(kept.size.width()).arg(kept.size.height());
  if (kept.maximised) value += QLatin1Char(' ') + Maximised;
  if (!WriteIniValue(SettingsFilePath(), Section, name, value))
    qWarning("Orvane could not save its settings to %s", qUtf8Printable(SettingsFilePath()));
}
