/*
 * Asks the teacher for one line of text in a modal box with a prompt, a field label, an answer
 * line, and OK and Cancel buttons. AskText builds the box from a TextQuestion, runs it, and
 * returns the answer only when the box ends with ModalOk. Every way of closing, whether OK,
 * Cancel, Escape or Enter in the line, goes through done, which records the result and then asks
 * mayCloseWith. An OK with an empty answer, or one the question's check refuses, leaves the box
 * open. The texts are set once when the box is made, while the length limit and the starting
 * answer are applied each time the program shows it.
 */
#include "InputBox.h"
#include "ControlNames.h"

#include "DialogLook.h"
#include "MessageBox.h"
#include "WindowFit.h"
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
constexpr int Width = 520, LeastHeight = 210;

QFont tahoma() { return QFont(QStringLiteral("Tahoma"), 9); }

// The height of four lines in the label's own font, plus 4 pixels.
int fourLines(const QLabel* label) { return QFontMetrics(label->font()).lineSpacing() * 4 + 4; }
}  // namespace

// Cancel and Escape both give nullopt, so an empty optional means the question was declined.
std::optional<QString> AskText(QWidget* parent, const TextQuestion& question) {
  InputBox box(parent, question);
  if (box.exec() != platform::ModalOk) return std::nullopt;
  return box.answer();
}

InputBox::InputBox(QWidget* parent, const TextQuestion& question) : QDialog(parent), question_(question) {
  setObjectName(QLatin1String(control::input::Box));
  // No border icons: the box is left by OK or Cancel.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SetBackground(this, QColor(0xF3, 0xF3, 0xF3));

  prompt_ = new QLabel(this);
  prompt_->setObjectName(QLatin1String(control::input::Prompt));
  prompt_->setFont(tahoma());
  prompt_->setWordWrap(true);
  prompt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  prompt_->setTextFormat(Qt::PlainText);
  prompt_->setFixedHeight(fourLines(prompt_));

  fieldLabel_ = new QLabel(this);
  fieldLabel_->setObjectName(QLatin1String(control::input::FieldLabel));
  fieldLabel_->setFont(tahoma());
  fieldLabel_->setTextFormat(Qt::PlainText);
  SetTextColour(fieldLabel_, QColor(0x00, 0x00, 0x80));

  answer_ = new QLineEdit(this);
  answer_->setObjectName(QLatin1String(control::input::Answer));
  answer_->setFont(QFont(QStringLiteral("Verdana"), 9));
  QPalette editPalette = answer_->palette();
  editPalette.setColor(QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
  editPalette.setColor(QPalette::Text, Qt::blue);
  answer_->setPalette(editPalette);
  answer_->installEventFilter(this);

  okButton_ = new QPushButton(tr("OK"), this);
  okButton_->setObjectName(QLatin1String(control::input::Ok));
  MakeOkButton(okButton_);
  cancelButton_ = new QPushButton(tr("Cancel"), this);
  cancelButton_->setObjectName(QLatin1String(control::input::Cancel));
  for (QPushButton* button : {okButton_, cancelButton_}) button->setMinimumWidth(90);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 14, 16, 14);
  layout->addWidget(prompt_);
  layout->addSpacing(6);
  layout->addWidget(fieldLabel_);
  layout->addWidget(answer_);
  layout->addStretch(1);
  layout->addLayout(buttons);
  setTabOrder(answer_, okButton_);
  setTabOrder(okButton_, cancelButton_);

  connect(okButton_, &QPushButton::clicked, this, &InputBox::confirm);
  connect(cancelButton_, &QPushButton::clicked, this, &InputBox::cancel);

  prompt_->setText(question_.prompt);
  fieldLabel_->setText(question_.label);
  answer_->setAccessibleName(question_.label);
  setWindowTitle(question_.title);
  // The whole prompt shows: about four lines, and the box is taller for a longer one. It may be made
  // wider, never narrower.
  const QMargins margins = layout->contentsMargins();
  // A label's height for its width is never below its least height: four lines, then the prompt's.
  prompt_->setFixedHeight(fourLines(prompt_));
  // The prompt's height is taken at the width it will have: 520 minus the 16-pixel margins on each
  // side, which is 488.
  prompt_->setFixedHeight(prompt_->heightForWidth(Width - margins.left() - margins.right()));
  setMinimumWidth(Width);
  // The box is at least 210 pixels high, and taller whenever its layout needs more.
  FitOnScreen(this, QString(), QSize(Width, std::max(LeastHeight, layout->totalMinimumSize().height())));
}

void InputBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only shows made by the program reset the answer; a show the window system makes on its own
  // leaves what was typed.
  if (!event->spontaneous()) prepareToShow();
}

void InputBox::prepareToShow() {
  // A length of 0 or less would make the line refuse every key; it means "no limit of our own".
  answer_->setMaxLength(question_.maxLength > 0 ? question_.maxLength : 32767);
  answer_->setText(question_.initial);
  answer_->setFocus();
}

QString InputBox::answer() const { return answer_->text(); }

void InputBox::confirm() { done(platform::ModalOk); }

void InputBox::cancel() { done(platform::ModalCancel); }

bool InputBox::takeEnter(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
  confirm();
  return true;
}

// Any result other than ModalOk closes at once. With OK, a non-empty answer closes unless the
// check refuses it, in which case only focus returns to the line. An empty answer instead warns
// the teacher and keeps the box open.
bool InputBox::mayCloseWith() {
  if (result() != platform::ModalOk) return true;
  if (!answer_->text().isEmpty()) {
    if (!question_.check || question_.check(answer_->text())) return true;
    answer_->setFocus();
    return false;
  }
  PlayAlert();
  Warn(MessageOwner(), tr("Missing information"),
       tr("You have left the input box blank.\n\nPlease click OK, then try again..."));
  answer_->setFocus();
  return false;
}

// The result is recorded before mayCloseWith runs, because mayCloseWith reads result(). When
// closing is refused, the box stays open with that result recorded.
void InputBox::done(int result) {
  setResult(result);
  if (!mayCloseWith()) return;
  QDialog::done(result);
}

// Escape is Cancel.
void InputBox::reject() { done(platform::ModalCancel); }

bool InputBox::eventFilter(QObject* watched, QEvent* event) {
  // Taken here, before the line edit passes Enter on to the dialog's default button.
  if (watched == answer_ && event->type() == QEvent::KeyPress && takeEnter(static_cast<QKeyEvent*>(event)))
    return true;
  // Every other event, and Enter anywhere but the answer line, takes the dialog's usual path.
  return QDialog::eventFilter(watched, event);
}
