// The layout of a screen drawn at one size. At that size every control sits exactly where the
// drawing puts it; when the window grows or shrinks, each edge of a control follows the window's
// edges as the screen tells it, so that the play-list and the preview grow while the commands beside
// and below them keep their places at the window's edges.
//
// Nothing is ever cut or covered: a control whose text needs more room than the drawing gives it
// (a longer caption in another language) takes that room and pushes the controls after it along,
// and in a window smaller than the drawing the growing controls shrink first, then the gaps close,
// then controls with text give up the room they do not need. The window cannot be made smaller
// than that. Right to left, everything is mirrored.
#pragma once

#include <QLayout>
#include <QRect>
#include <vector>

// How a control's two edges along one axis follow the window: the share of the window's change in
// size by which its near edge (left, top) and its far edge (right, bottom) move.
struct Follow {
  double near = 0, far = 0;
};

namespace follow {
constexpr Follow Start{0, 0};  // keeps its distance to the left or top edge
constexpr Follow End{1, 1};    // keeps its distance to the right or bottom edge
constexpr Follow Grow{0, 1};   // keeps both distances: grows and shrinks with the window
}  // namespace follow

class AnchorLayout : public QLayout {
 public:
  // `drawn` is the size of the window's contents that the screen's drawing is made for.
  AnchorLayout(QWidget* parent, QSize drawn);
  ~AnchorLayout() override;

  // Lays `widget` out at `drawn` in the drawing. A control that grows (its edges follow the window
  // by different shares) never becomes smaller than `least`; without one, it keeps what its own
  // layout needs, or at most 60 by 20. A control with text may be squeezed to what its text needs;
  // any other keeps its drawn size, or may be squeezed to `least` where one is given.
  void place(QWidget* widget, const QRect& drawn, Follow x = follow::Start, Follow y = follow::Start,
             QSize least = QSize());
  // A picture that may be narrower in a window short of room, down to `leastWidth`, keeping its
  // shape: it is lower too then, in the middle of its place.
  void placePicture(QWidget* picture, const QRect& drawn, Follow x, int leastWidth);

  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;
  void invalidate() override;
  // An item added other than through place() stays where it is at the drawn size.
  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override;

  // One control's place in the drawing, and how it follows the window.
  struct Placement {
    QLayoutItem* item;
    QRect drawn;
    Follow x, y;
    QSize least;
    bool keepsShape;
  };

 private:
  int leastWidth() const;
  // The least height at `width`, where word-wrapped texts take the lines they need.
  int leastHeight(int width) const;

  std::vector<Placement> items_;
  QSize drawn_;
  mutable int leastWidth_ = -1;  // cached, as is the last least height asked for
  mutable std::pair<int, int> leastHeight_{-1, 0};
};

// The room `widget` needs along `orientation` to show its text whole, given its width (which a
// word-wrapped label's height depends on); 0 for a control without text, which has no such need.
// A push button's least width is its caption's with the style's margins, not the style's usual
// minimum for buttons.
int TextNeed(const QWidget* widget, Qt::Orientation orientation, int width);
