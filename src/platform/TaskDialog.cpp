/*
 * Builds the message dialog from a platform::Message: an optional standard icon, an optional bold
 * instruction, selectable plain-text content and a grey band holding one button per offered
 * answer. Clicking a button stores its answer in answer_ and accepts the dialog. Closing by Escape
 * or the title bar goes through reject(), which stores closing_ instead. run() shows the dialog
 * modally and returns answer_.
 */
#include "TaskDialog.h"

#include "ControlNames.h"
#include "DialogLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
using platform::Answer;
using platform::MessageKind;

QString buttonText(Answer answer) {
  switch (answer) {
    case Answer::Ok: return TaskDialog::tr("OK");
    case Answer::Cancel: return TaskDialog::tr("Cancel");
    case Answer::Yes: return TaskDialog::tr("Yes");
    case Answer::No: return TaskDialog::tr("No");
  }
  // Reached only by a value outside the four named answers, which then gets an empty caption.
  return QString();
}

QString iconName(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return TaskDialog::tr("Warning");
    case MessageKind::Information: return TaskDialog::tr("Information");
    case MessageKind::Question: return TaskDialog::tr("Question");
    default: return TaskDialog::tr("Error");
  }
}

QStyle::StandardPixmap iconFor(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return QStyle::SP_MessageBoxWarning;
    case MessageKind::Information: return QStyle::SP_MessageBoxInformation;
    case MessageKind::Question: return QStyle::SP_MessageBoxQuestion;
    default: return QStyle::SP_MessageBoxCritical;
  }
}

}  // namespace

// Both start at the closing answer of the offered buttons: Cancel where it is offered, else No,
// else Ok, so YesNo gives No.
TaskDialog::TaskDialog(const platform::Message& message, QWidget* parent)
    : QDialog(parent),
      answer_(platform::ClosingAnswer(message.buttons)),
      closing_(platform::ClosingAnswer(message.buttons)) {
  setObjectName(QLatin1String(control::message::Box));
  setWindowTitle(message.caption);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  auto* body = new QHBoxLayout;
  body->setSpacing(14);
  // A plain message gets no icon, so its texts begin at the left margin.
  if (message.kind != MessageKind::Plain) {
    auto* icon = new QLabel(this);
    icon->setObjectName(QLatin1String(control::message::Icon));
    icon->setAccessibleName(iconName(message.kind));
    icon->setPixmap(style()->standardIcon(iconFor(message.kind)).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    body->addWidget(icon, 0, Qt::AlignTop);
  }
  auto* texts = new QVBoxLayout;
  texts->setSpacing(10);
  if (!message.instruction.isEmpty()) {
    auto* instruction = new QLabel(message.instruction, this);
    instruction->setObjectName(QLatin1String(control::message::Instruction));
    // Plain text, so any markup in a message is shown as typed.
    instruction->setTextFormat(Qt::PlainText);
    instruction->setWordWrap(true);
    QFont bold = instruction->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    instruction->setFont(bold);
    SetTextColour(instruction, QColor(0x1C, 0x3C, 0x8C));
    texts->addWidget(instruction);
  }
  auto* content = new QLabel(message.content, this);
  content->setObjectName(QLatin1String(control::message::Content));
  content->setTextFormat(Qt::PlainText);
  content->setWordWrap(true);
  content->setTextInteractionFlags(Qt::TextSelectableByMouse);
  texts->addWidget(content);
  // The stretch keeps the texts at the top when the icon column is taller than they are.
  texts->addStretch(1);
  body->addLayout(texts, 1);

  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch(1);
  QPushButton* focused = nullptr;
  const QList<Answer> answers = platform::AnswersOf(message.buttons);
  for (const Answer answer : answers) {
    // Uses the message's own caption for this answer where it gives one, else the standard
    // caption.
    auto* button = new QPushButton(message.captions.value(answer, buttonText(answer)), this);
    button->setObjectName(control::message::Button(int(answer)));
    button->setMinimumWidth(80);
    connect(button, &QPushButton::clicked, this, [this, answer] {
      answer_ = answer;
      accept();
    });
    buttonRow->addWidget(button);
    // The default answer's button, or the first where the default is not offered.
    if (answer == message.defaultButton || focused == nullptr) focused = button;
  }
  // Being the default makes Enter press this button.
  if (focused != nullptr) focused->setDefault(true);

  auto* band = new QWidget(this);
  band->setObjectName(QLatin1String(control::message::ButtonBand));
  band->setAutoFillBackground(true);
  QPalette bandPalette = band->palette();
  bandPalette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
  band->setPalette(bandPalette);
  band->setLayout(buttonRow);
  buttonRow->setContentsMargins(12, 10, 12, 10);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  auto* bodyHolder = new QWidget(this);
  bodyHolder->setLayout(body);
  body->setContentsMargins(16, 16, 16, 16);
  bodyHolder->setMinimumWidth(message.minWidth);
  outer->addWidget(bodyHolder, 1);
  outer->addWidget(band);
  // The dialog takes its layout's size hint and cannot be resized; minWidth only sets the least
  // width of the body.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Given once the buttons lie in their band: moving a button there takes its focus away.
  if (focused != nullptr) focused->setFocus();
}

// Escape and the title bar's close button end here, so the answer is the closing one rather than a
// button's.
void TaskDialog::reject() {
  answer_ = closing_;
  QDialog::reject();
}

platform::Answer TaskDialog::run() {
  // exec()'s result is not used, because answer_ already holds either the pressed button's answer
  // or closing_.
  exec();
  return answer_;
}
