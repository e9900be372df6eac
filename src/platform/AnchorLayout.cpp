#include "AnchorLayout.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace {
// The closest two controls, or a control and the window's edge, come in a window short of room.
constexpr int LeastGap = 6;
constexpr QSize UsualLeast(60, 20);

// One control along one axis.
struct Line {
  int drawnStart = 0, drawnLength = 0;
  Follow follow;
  bool grows = false;
  int need = 0;             // what its text needs: it is never shorter, however it was drawn
  int floor = 0;            // the least it may be squeezed to in a window short of room
  std::vector<int> before;  // the controls that must end before this one starts
  std::vector<int> after;
  int start = 0, length = 0;

  int drawnEnd() const { return drawnStart + drawnLength; }
};

struct Lines {
  std::vector<Line> across, down;
};

int gapBetween(const Line& first, const Line& second) {
  return std::min(second.drawnStart - first.drawnEnd(), LeastGap);
}
int leadingMargin(const Line& line) { return std::clamp(line.drawnStart, 0, LeastGap); }
int trailingMargin(const Line& line, int drawnTotal) {
  return std::clamp(drawnTotal - line.drawnEnd(), 0, LeastGap);
}

bool overlap(int start1, int length1, int start2, int length2) {
  return start1 < start2 + length2 && start2 < start1 + length1;
}

// Controls side by side across the axis (`besides`) keep their order along it.
void relate(std::vector<Line>& lines, const std::function<bool(int, int)>& besides) {
  for (int i = 0; i < int(lines.size()); ++i)
    for (int j = 0; j < int(lines.size()); ++j)
      if (i != j && lines[i].drawnEnd() <= lines[j].drawnStart && besides(i, j)) {
        lines[j].before.push_back(i);
        lines[i].after.push_back(j);
      }
}

std::vector<int> ordered(const std::vector<Line>& lines,
                         const std::function<bool(const Line&, const Line&)>& less) {
  std::vector<int> order(lines.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(lines[a], lines[b]); });
  return order;
}
std::vector<int> byStart(const std::vector<Line>& lines) {
  return ordered(lines, [](const Line& a, const Line& b) { return a.drawnStart < b.drawnStart; });
}
std::vector<int> byEndDescending(const std::vector<Line>& lines) {
  return ordered(lines, [](const Line& a, const Line& b) { return a.drawnEnd() > b.drawnEnd(); });
}

// The least length of the axis that holds every control squeezed as far as it goes, in its order.
int leastTotal(std::vector<Line> lines, int drawnTotal) {
  int total = 0;
  for (int i : byStart(lines)) {
    Line& line = lines[i];
    line.start = leadingMargin(line);
    for (int b : line.before)
      line.start = std::max(line.start, lines[b].start + lines[b].floor + gapBetween(lines[b], line));
    total = std::max(total, line.start + line.floor + trailingMargin(line, drawnTotal));
  }
  return total;
}

// Places the controls along an axis of length `total`.
void solve(std::vector<Line>& lines, int drawnTotal, int total) {
  const int change = total - drawnTotal;
  for (Line& line : lines) {
    const int nearEdge = line.drawnStart + int(std::lround(line.follow.near * change));
    const int farEdge = line.drawnEnd() + int(std::lround(line.follow.far * change));
    if (line.grows) {
      line.start = nearEdge;
      line.length = std::max(farEdge - nearEdge, line.floor);
    } else {
      // Longer text grows away from the edge the control keeps to.
      line.length = std::max(line.drawnLength, line.need);
      line.start = line.follow.near >= 1 ? farEdge - line.length : nearEdge;
    }
  }
  // Whatever lies before a control pushes it along; a growing control gives way by shrinking.
  for (int i : byStart(lines)) {
    Line& line = lines[i];
    int earliest = leadingMargin(line);
    for (int b : line.before)
      earliest = std::max(earliest, lines[b].start + lines[b].length + gapBetween(lines[b], line));
    if (line.start >= earliest) continue;
    const int end = line.start + line.length;
    line.start = earliest;
    if (line.grows) line.length = std::max(line.floor, end - earliest);
  }
  // Whatever lies after it, and the window's far edge, pull it back: it gives up its spare room
  // first, then moves.
  for (int i : byEndDescending(lines)) {
    Line& line = lines[i];
    int latest = total - trailingMargin(line, drawnTotal);
    for (int a : line.after) latest = std::min(latest, lines[a].start - gapBetween(line, lines[a]));
    if (line.start + line.length <= latest) continue;
    line.length = std::max(line.floor, latest - line.start);
    line.start = std::min(line.start, latest - line.length);
  }
}

// What a control needs, and may be squeezed to, along one axis. A control that grows goes down to
// its least size, but a button or a word-wrapped text no further than its text needs (a one-line
// label that grows shortens its text to fit); a control with text to what its text needs (a
// drop-down list shows its choice shortened where it must, its list shows every choice whole: it
// may become narrower, never wider); any other control to its least size when it has one, else it
// keeps its drawn size.
void measure(Line& line, const AnchorLayout::Placement& item, Qt::Orientation orientation, int width) {
  const bool across = orientation == Qt::Horizontal;
  const QWidget* widget = item.item->widget();
  const int given = across ? item.least.width() : item.least.height();
  if (line.grows) {
    const QSize own = widget && widget->layout() ? widget->minimumSizeHint() : QSize();
    const int usual = std::min(line.drawnLength, across ? UsualLeast.width() : UsualLeast.height());
    line.floor = given >= 0 ? given : own.isValid() ? (across ? own.width() : own.height()) : usual;
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (!label || label->wordWrap()) line.floor = std::max(line.floor, TextNeed(widget, orientation, width));
    return;
  }
  int need = TextNeed(widget, orientation, width);
  if (qobject_cast<const QComboBox*>(widget)) need = std::min(need, line.drawnLength);
  line.need = need;
  line.floor = need > 0 ? need : given >= 0 ? given : line.drawnLength;
}

// The controls across, placed for `width` (0: the least width, which `width` then holds), and the
// controls down, with the heights their widths give them, not yet placed.
Lines linesFor(const std::vector<AnchorLayout::Placement>& items, QSize drawn, int& width) {
  const size_t n = items.size();
  Lines made{std::vector<Line>(n), std::vector<Line>(n)};
  auto begin = [](Line& line, int drawnStart, int drawnLength, Follow follow) {
    line.drawnStart = drawnStart;
    line.drawnLength = drawnLength;
    line.follow = follow;
    line.grows = follow.near != follow.far;
  };
  for (size_t i = 0; i < n; ++i) {
    begin(made.across[i], items[i].drawn.x(), items[i].drawn.width(), items[i].x);
    measure(made.across[i], items[i], Qt::Horizontal, items[i].drawn.width());
  }
  relate(made.across, [&items](int a, int b) {
    const QRect &first = items[size_t(a)].drawn, &second = items[size_t(b)].drawn;
    return overlap(first.y(), first.height(), second.y(), second.height());
  });
  if (width <= 0) width = leastTotal(made.across, drawn.width());
  solve(made.across, drawn.width(), width);

  // Down, the controls keep their order in the columns they share now; a word-wrapped text takes
  // the height its width leaves it.
  for (size_t i = 0; i < n; ++i) {
    begin(made.down[i], items[i].drawn.y(), items[i].drawn.height(), items[i].y);
    measure(made.down[i], items[i], Qt::Vertical, made.across[i].length);
  }
  relate(made.down, [&made](int a, int b) {
    const Line &first = made.across[size_t(a)], &second = made.across[size_t(b)];
    return overlap(first.start, first.length, second.start, second.length);
  });
  return made;
}
}  // namespace

int TextNeed(const QWidget* widget, Qt::Orientation orientation, int width) {
  const bool across = orientation == Qt::Horizontal;
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
    if (button->text().isEmpty() && button->icon().isNull()) return 0;
    QStyleOptionButton option;
    option.initFrom(button);
    if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    QSize content = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull()) {
      option.icon = button->icon();
      option.iconSize = button->iconSize();
      content.rwidth() += option.iconSize.width() + 4;
      content.setHeight(std::max(content.height(), option.iconSize.height()));
    }
    // The caption stays out of the style's option: styles give every button with a caption a usual
    // least width, which a short caption does not need.
    const QSize need = button->style()->sizeFromContents(QStyle::CT_PushButton, &option, content, button);
    return across ? need.width() : need.height();
  }
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    if (label->text().isEmpty()) return 0;
    if (!label->wordWrap()) return across ? label->sizeHint().width() : label->sizeHint().height();
    if (across) return label->minimumSizeHint().width();
    const int height = label->heightForWidth(width);
    return height >= 0 ? height : label->sizeHint().height();
  }
  if (qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractButton*>(widget)) {
    const QSize need =
        qobject_cast<const QComboBox*>(widget) ? widget->minimumSizeHint() : widget->sizeHint();
    return across ? need.width() : need.height();
  }
  return 0;
}

AnchorLayout::AnchorLayout(QWidget* parent, QSize drawn) : QLayout(parent), drawn_(drawn) {
  setContentsMargins(0, 0, 0, 0);
  // The drawing's places are counted from the widget's corner, frame or not.
  parent->setAttribute(Qt::WA_LayoutOnEntireRect);
}

AnchorLayout::~AnchorLayout() {
  for (Placement& item : items_) delete item.item;
}

void AnchorLayout::place(QWidget* widget, const QRect& drawn, Follow x, Follow y, QSize least) {
  addChildWidget(widget);
  items_.push_back({new QWidgetItem(widget), drawn, x, y, least, false});
  invalidate();
}

void AnchorLayout::placePicture(QWidget* picture, const QRect& drawn, Follow x, int leastWidth) {
  addChildWidget(picture);
  items_.push_back({new QWidgetItem(picture), drawn, x, follow::Start, QSize(leastWidth, -1), true});
  invalidate();
}

void AnchorLayout::addItem(QLayoutItem* item) {
  items_.push_back({item, item->geometry(), follow::Start, follow::Start, QSize(), false});
  invalidate();
}

int AnchorLayout::count() const { return int(items_.size()); }

QLayoutItem* AnchorLayout::itemAt(int index) const {
  return index >= 0 && index < count() ? items_[size_t(index)].item : nullptr;
}

QLayoutItem* AnchorLayout::takeAt(int index) {
  if (index < 0 || index >= count()) return nullptr;
  QLayoutItem* taken = items_[size_t(index)].item;
  items_.erase(items_.begin() + index);
  invalidate();
  return taken;
}

Qt::Orientations AnchorLayout::expandingDirections() const { return Qt::Horizontal | Qt::Vertical; }

void AnchorLayout::invalidate() {
  leastWidth_ = -1;
  leastHeight_ = {-1, 0};
  QLayout::invalidate();
}

int AnchorLayout::leastWidth() const {
  if (leastWidth_ < 0) {
    int width = 0;
    linesFor(items_, drawn_, width);
    leastWidth_ = width;
  }
  return leastWidth_;
}

int AnchorLayout::leastHeight(int width) const {
  width = std::max(width, leastWidth());
  if (leastHeight_.first != width) {
    const Lines placed = linesFor(items_, drawn_, width);
    leastHeight_ = {width, leastTotal(placed.down, drawn_.height())};
  }
  return leastHeight_.second;
}

QSize AnchorLayout::sizeHint() const {
  const int width = std::max(drawn_.width(), leastWidth());
  return {width, std::max(drawn_.height(), leastHeight(width))};
}

// Word-wrapped texts are taller in a narrower window: the least height is that of the width the
// window has.
QSize AnchorLayout::minimumSize() const {
  const QRect now = geometry();
  return {leastWidth(), leastHeight(now.isValid() ? now.width() : drawn_.width())};
}

void AnchorLayout::setGeometry(const QRect& rect) {
  const int leastBefore = minimumSize().height();
  QLayout::setGeometry(rect);
  // The window's least height follows its width: asked for again once this placing is done.
  if (minimumSize().height() != leastBefore) update();
  int width = rect.width();
  Lines placed = linesFor(items_, drawn_, width);
  solve(placed.down, drawn_.height(), rect.height());
  const bool mirrored = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
  for (size_t i = 0; i < items_.size(); ++i) {
    const Placement& item = items_[i];
    QRect at(placed.across[i].start, placed.down[i].start, placed.across[i].length, placed.down[i].length);
    // A narrower picture is lower too, in the middle of its place.
    if (item.keepsShape && at.width() < item.drawn.width()) {
      const int height = item.drawn.height() * at.width() / item.drawn.width();
      at = QRect(at.x(), at.y() + (at.height() - height) / 2, at.width(), height);
    }
    if (mirrored) at.moveLeft(rect.width() - at.x() - at.width());
    at.translate(rect.topLeft());
    // Hidden controls are placed too, and what they hold, so that one shown later is already as it
    // will be.
    if (QWidget* widget = item.item->widget()) {
      widget->setGeometry(at);
      if (QLayout* inside = widget->layout(); inside && widget->isHidden())
        inside->setGeometry(widget->testAttribute(Qt::WA_LayoutOnEntireRect) ? widget->rect()
                                                                             : widget->contentsRect());
    } else {
      item.item->setGeometry(at);
    }
  }
}
