// The floor that Orvane's start-up is measured beside: a program of plain Qt alone, linking Qt's
// widgets and nothing of Orvane's, that shows one dialog of the opening screen's size.
//   plain_dialog: the empty dialog
//   plain_dialog text: with one line of text, which loads the fonts
//   plain_dialog rich: with a paragraph of rich text and four buttons, as much as a plain Qt
//     opening screen shows
// It quits at the dialog's first paint, unless the last argument is "--stay" (for a watcher that
// ends it itself).
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// Lets the window paint itself once, then ends the process there.
class QuitOnPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    watched->removeEventFilter(this);
    QCoreApplication::sendEvent(watched, event);
    std::fflush(nullptr);
    std::_Exit(0);
  }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog dialog;
  dialog.setFixedSize(592, 384);
  const char* kind = argc >= 2 ? argv[1] : "";
  if (std::strcmp(kind, "text") == 0) new QLabel(QStringLiteral("Welcome to Orvane."), &dialog);
  if (std::strcmp(kind, "rich") == 0) {
    auto* text =
        new QLabel(QStringLiteral("<b><font color=\"#0080C0\">Welcome to Orvane.</font></b><br>This free "
                                  "software is useful for pre-loading files, ready for displaying in "
                                  "sequence in your lesson with a data-projector."),
                   &dialog);
    text->setWordWrap(true);
    text->setGeometry(16, 56, 414, 52);
    const char* const captions[] = {"Pre-load", "Run", "Help", "Exit"};
    for (int i = 0; i < 4; ++i)
      (new QPushButton(QString::fromLatin1(captions[i]), &dialog))->setGeometry(16 + i * 140, 300, 120, 40);
  }
  if (std::strcmp(argv[argc - 1], "--stay") != 0) dialog.installEventFilter(new QuitOnPaint(&app));
  dialog.show();
  return app.exec();
}
