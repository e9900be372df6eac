#include "TaskDialog.h"

#include "DialogLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
QString buttonText(int id) {
  switch (id) {
    case platform::ModalOk: return QStringLiteral("OK");
    case platform::ModalCancel: return QStringLiteral("Cancel");
    case platform::ModalYes: return QStringLiteral("Yes");
    case platform::ModalNo: return QStringLiteral("No");
  }
  return QString();
}

QString iconName(char kind) {
  switch (kind) {
    case platform::KindWarning: return QStringLiteral("Warning");
    case platform::KindInformation: return QStringLiteral("Information");
    case platform::KindQuestion: return QStringLiteral("Question");
    default: return QStringLiteral("Error");
  }
}

QStyle::StandardPixmap iconFor(char kind) {
  switch (kind) {
    case platform::KindWarning: return QStyle::SP_MessageBoxWarning;
    case platform::KindInformation: return QStyle::SP_MessageBoxInformation;
    case platform::KindQuestion: return QStyle::SP_MessageBoxQuestion;
    default: return QStyle::SP_MessageBoxCritical;
  }
}
}  // namespace

TaskDialog::TaskDialog(const platform::Message& message, QWidget* parent)
    : QDialog(parent), answer_(closingAnswer(message)), closing_(closingAnswer(message)) {
  setObjectName(QStringLiteral("AdvTaskDialogMsg"));
  setWindowTitle(message.caption);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  auto* body = new QHBoxLayout;
  body->setSpacing(14);
  if (platform::HasIcon(message.icon)) {
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("MessageIcon"));
    icon->setAccessibleName(iconName(message.icon));
    icon->setPixmap(style()->standardIcon(iconFor(message.icon)).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    icon->setProperty("kind", QString(QChar::fromLatin1(message.icon)));
    body->addWidget(icon, 0, Qt::AlignTop);
  }
  auto* texts = new QVBoxLayout;
  texts->setSpacing(10);
  if (!message.instruction.isEmpty()) {
    auto* instruction = new QLabel(message.instruction, this);
    instruction->setObjectName(QStringLiteral("MessageInstruction"));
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
  content->setObjectName(QStringLiteral("MessageContent"));
  content->setTextFormat(Qt::PlainText);
  content->setWordWrap(true);
  content->setTextInteractionFlags(Qt::TextSelectableByMouse);
  texts->addWidget(content);
  texts->addStretch(1);
  body->addLayout(texts, 1);

  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch(1);
  QPushButton* focused = nullptr;
  for (int id : message.buttons) {
    auto* button = new QPushButton(message.captions.value(id, buttonText(id)), this);
    button->setObjectName(QStringLiteral("MessageButton%1").arg(id));
    button->setMinimumWidth(80);
    connect(button, &QPushButton::clicked, this, [this, id] {
      answer_ = id;
      accept();
    });
    buttonRow->addWidget(button);
    if (id == message.defaultButton) focused = button;
  }
  // Where the default is not offered (the Yes/No questions) the first button takes the focus.
  if (focused == nullptr)
    focused = findChild<QPushButton*>(QStringLiteral("MessageButton%1").arg(message.buttons.value(0)));
  if (focused != nullptr) focused->setDefault(true);

  auto* band = new QWidget(this);
  band->setObjectName(QStringLiteral("MessageButtonBand"));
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
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Given once the buttons lie in their band: moving a button there takes its focus away.
  if (focused != nullptr) focused->setFocus();
}

int TaskDialog::closingAnswer(const platform::Message& message) {
  if (message.closingAnswer != 0) return message.closingAnswer;
  const QList<int>& buttons = message.buttons;
  if (buttons.contains(platform::ModalNo)) return platform::ModalNo;
  if (buttons.contains(platform::ModalCancel)) return platform::ModalCancel;
  return platform::ModalOk;
}

void TaskDialog::reject() {
  answer_ = closing_;
  QDialog::reject();
}

int TaskDialog::run() {
  exec();
  return answer_;
}
