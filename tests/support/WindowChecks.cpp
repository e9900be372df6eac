/*
 * Walks a window's widget tree to find three kinds of layout trouble, each returned as a list of
 * names. Overlaps are compared only among visible siblings, descending into each child except the
 * whole controls. Reachability checks each worked control against its ancestors up to the window.
 * Cut texts compare a button's or plain label's size with what its text needs. Names are the
 * objectName, or the class name when that is empty.
 */
#include "WindowChecks.h"

#include "AnchorLayout.h"
#include "ClickLabel.h"
#include "LinkLabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <typeinfo>

namespace {
QString nameOf(const QWidget* widget) {
  return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                        : widget->objectName();
}

// These are the controls a user works: any button, combo box, line edit or item view, subclasses
// included.
bool worked(const QWidget* widget) {
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
         qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractItemView*>(widget);
}

// A control whose insides are its own affair: its parts are laid out by Qt, not by Orvane.
bool whole(const QWidget* widget) { return worked(widget) && !qobject_cast<const QAbstractButton*>(widget); }

QList<QWidget*> shownChildren(const QWidget* parent) {
  QList<QWidget*> shown;
  for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isWindow() && child->isVisibleTo(parent)) shown << child;
  return shown;
}

void findOverlaps(const QWidget* parent, QStringList& found) {
  const QList<QWidget*> children = shownChildren(parent);
  for (int i = 0; i < children.size(); ++i) {
    // Each pair is compared once, with j starting after i. Siblings share their parent's
    // coordinates, so their geometries can be compared directly.
    for (int j = i + 1; j < children.size(); ++j)
      if (children[i]->geometry().intersects(children[j]->geometry()))
        found << nameOf(children[i]) + QStringLiteral(" / ") + nameOf(children[j]);
    if (!whole(children[i])) findOverlaps(children[i], found);
  }
}

// The labels that show their own text whole: others shorten theirs to fit, on purpose.
bool showsWholeText(const QLabel* label) {
  return typeid(*label) == typeid(QLabel) || typeid(*label) == typeid(ClickLabel) ||
         typeid(*label) == typeid(LinkLabel);
}
}  // namespace

QStringList OverlappingControls(QWidget* window) {
  QStringList found;
  findOverlaps(window, found);
  return found;
}

QStringList UnreachableControls(QWidget* window) {
  QStringList found;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!worked(control) || !control->isVisibleTo(window) || control->window() != window) continue;
    for (QWidget* holder = control->parentWidget(); holder; holder = holder->parentWidget()) {
      // The control's rectangle, mapped into the holder's coordinates, must lie wholly inside the
      // holder. The first holder that cuts it is named, and the walk stops there.
      if (!holder->rect().contains(QRect(control->mapTo(holder, QPoint(0, 0)), control->size()))) {
        found << nameOf(control) + QStringLiteral(" in ") + nameOf(holder);
        break;
      }
      // The walk ends at the window and at any whole control, so parts inside a combo box or a
      // list are judged only against that control.
      if (holder == window || whole(holder)) break;
    }
  }
  return found;
}

QStringList CutTexts(QWidget* window) {
  QStringList found;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isVisibleTo(window) || control->window() != window) continue;
    QSize need;
    if (qobject_cast<QAbstractButton*>(control)) {
      const int width = TextNeed(control, Qt::Horizontal, 0);
      need = QSize(width, TextNeed(control, Qt::Vertical, width));
    } else if (auto* label = qobject_cast<QLabel*>(control); label && showsWholeText(label)) {
      // A wrapping label can be narrowed freely, so only the height it needs at its present width
      // counts. The needed width of 0 never fails.
      need = label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
      if (label->text().isEmpty()) need = QSize();
    }
    // Invalid sizes, from other widgets or empty labels, are skipped. For example, a label 80x20
    // whose hint is 95x20 gives "name (80x20, needs 95x20)".
    if (need.isValid() && (control->width() < need.width() || control->height() < need.height()))
      found << QStringLiteral("%1 (%2x%3, needs %4x%5)")
                   .arg(nameOf(control))
                   .arg(control->width())
                   .arg(control->height())
                   .arg(need.width())
                   .arg(need.height());
  }
  return found;
}
