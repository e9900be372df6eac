/*
 * A reusable one-line question box. Each show takes its window title, prompt, field label,
 * starting answer and length limit from the shared values DialogText1 to DialogText4 and
 * DialogMaxLength, grows to fit the prompt and centres itself. Enter in the line, the OK button
 * and Escape all end in done(), which records the result and asks FormCloseQuery whether the box
 * may close. OK needs a non-empty answer that AnswerCheck accepts, when one is set. The answer is
 * written back to DialogText4.
 */
#include "TIQScreenF.h"

#include "DialogLook.h"
#include "Globalsdef.h"
#include "MessageBox.h"
#include "platform.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The box is always 520 pixels wide and never shorter than 210.
constexpr int Width = 520, LeastHeight = 210;

QFont tahoma() { return QFont(QStringLiteral("Tahoma"), 9); }

// Four lines of the label's font plus 4 pixels: with a line spacing of 15, that is 64.
int fourLines(const QLabel* label) { return QFontMetrics(label->font()).lineSpacing() * 4 + 4; }
}  // namespace

// Null until the box is made at start-up.
TIQScreenF* IQScreenF = nullptr;

TIQScreenF::TIQScreenF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TIQScreenF"));
  // No border icons: the box is left by OK or Cancel.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  SetBackground(this, QColor(0xF3, 0xF3, 0xF3));

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(tahoma());
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Plain text, so a prompt containing < or & shows as typed.
  Label1->setTextFormat(Qt::PlainText);
  Label1->setFixedHeight(fourLines(Label1));

  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setFont(tahoma());
  Label2->setTextFormat(Qt::PlainText);
  SetTextColour(Label2, QColor(0x00, 0x00, 0x80));

  MaskEdit1 = new QLineEdit(this);
  MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
  MaskEdit1->setFont(QFont(QStringLiteral("Verdana"), 9));
  QPalette editPalette = MaskEdit1->palette();
  editPalette.setColor(QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
  editPalette.setColor(QPalette::Text, Qt::blue);
  MaskEdit1->setPalette(editPalette);
  // The dialog sees the line's keys first, through eventFilter.
  MaskEdit1->installEventFilter(this);

  AdvToolButton2 = new QPushButton(QStringLiteral("OK"), this);
  AdvToolButton2->setObjectName(QStringLiteral("AdvToolButton2"));
  MakeOkButton(AdvToolButton2);
  AdvToolButton11 = new QPushButton(QStringLiteral("Cancel"), this);
  AdvToolButton11->setObjectName(QStringLiteral("AdvToolButton11"));
  for (QPushButton* button : {AdvToolButton2, AdvToolButton11}) button->setMinimumWidth(90);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(AdvToolButton2);
  buttons->addWidget(AdvToolButton11);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 14, 16, 14);
  layout->addWidget(Label1);
  layout->addSpacing(6);
  layout->addWidget(Label2);
  layout->addWidget(MaskEdit1);
  layout->addStretch(1);
  layout->addLayout(buttons);
  setTabOrder(MaskEdit1, AdvToolButton2);
  setTabOrder(AdvToolButton2, AdvToolButton11);

  connect(AdvToolButton2, &QPushButton::clicked, this, &TIQScreenF::AdvToolButton2Click);
  connect(AdvToolButton11, &QPushButton::clicked, this, &TIQScreenF::AdvToolButton11Click);

  setFixedSize(Width, LeastHeight);
  CentreOnScreen(this);
}

void TIQScreenF::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TIQScreenF::FormShow() {
  Label1->setText(DialogText1);
  Label2->setText(DialogText2);
  // The label text also names the line for screen readers.
  MaskEdit1->setAccessibleName(DialogText2);
  setWindowTitle(DialogText3);
  // The whole prompt shows: about four lines, and the box grows for a longer one.
  const QMargins margins = layout()->contentsMargins();
  // A label's height for its width is never below its least height: four lines, then the prompt's.
  Label1->setFixedHeight(fourLines(Label1));
  Label1->setFixedHeight(Label1->heightForWidth(Width - margins.left() - margins.right()));
  layout()->invalidate();
  // invalidate makes the layout recompute its minimum with the new label height. A minimum of 260
  // gives a 520 by 260 box, while one of 180 stays at 210. The box is then centred again for its
  // new size.
  setFixedSize(Width, std::max(LeastHeight, layout()->totalMinimumSize().height()));
  CentreOnScreen(this);
  // A length of 0 or less would make the line refuse every key; it means "no limit of our own".
  MaskEdit1->setMaxLength(DialogMaxLength > 0 ? DialogMaxLength : 32767);
  MaskEdit1->setText(DialogText4);
  MaskEdit1->setFocus();
}

void TIQScreenF::AdvToolButton2Click() {
  // The answer is stored before done(), which may still refuse it and keep the box open.
  DialogText4 = MaskEdit1->text();
  done(platform::ModalOk);
}

void TIQScreenF::AdvToolButton11Click() { done(platform::ModalCancel); }

bool TIQScreenF::MaskEdit1KeyDown(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
  // Enter is consumed even when OK is then refused, so it never also reaches the default button.
  AdvToolButton2Click();
  return true;
}

bool TIQScreenF::FormCloseQuery() {
  // Any result other than OK, such as Cancel from Escape, closes without a check.
  if (result() != platform::ModalOk) return true;
  if (!MaskEdit1->text().isEmpty()) {
    if (!AnswerCheck || AnswerCheck(MaskEdit1->text())) return true;
    MaskEdit1->setFocus();
    return false;
  }
  PlayAlert();
  Warn(MessageOwner(), QStringLiteral("Missing information"),
       QStringLiteral("You have left the input box blank.\n\nPlease click OK, then try again..."));
  MaskEdit1->setFocus();
  return false;
}

void TIQScreenF::done(int result) {
  // The result is set first because FormCloseQuery reads it through result(). When it refuses, the
  // box stays open with that result recorded.
  setResult(result);
  if (!FormCloseQuery()) return;
  // The check is cleared only on a real close, so a refused answer is checked by the same function
  // on the next OK.
  AnswerCheck = nullptr;
  QDialog::done(result);
}

// Escape is Cancel.
void TIQScreenF::reject() { done(platform::ModalCancel); }

bool TIQScreenF::eventFilter(QObject* watched, QEvent* event) {
  // Taken here, before the line edit passes Enter on to the dialog's default button.
  if (watched == MaskEdit1 && event->type() == QEvent::KeyPress &&
      MaskEdit1KeyDown(static_cast<QKeyEvent*>(event)))
    return true;
  return QDialog::eventFilter(watched, event);
}
