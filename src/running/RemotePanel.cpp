#include "RemotePanel.h"
#include "ControlNames.h"

#include "QrCode.h"
#include "RemoteServer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int CodeModule = 4;  // pixels a module: a code a phone reads from a metre away

QPushButton* rowButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  return button;
}
}  // namespace

RemotePanel::RemotePanel(RemoteServer* server, QWidget* runScreen) : QWidget(runScreen), server_(server) {
  setObjectName(QLatin1String(control::remote::Window));
  setWindowTitle(tr("Phone remote"));
  // Above the program in front, so a phone that asks to join is seen; it closes by itself.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint);

  codeSection = new QWidget(this);
  codeSection->setObjectName(QLatin1String(control::remote::CodeSection));
  auto* heading =
      new QLabel(tr("Scan this code with a phone or tablet on the classroom's network:"), codeSection);
  heading->setWordWrap(true);
  qrCode = new QLabel(codeSection);
  qrCode->setObjectName(QLatin1String(control::remote::Code));
  qrCode->setAlignment(Qt::AlignCenter);
  qrCode->setAccessibleName(tr("The code to scan"));
  labelAddress = new QLabel(codeSection);
  labelAddress->setObjectName(QLatin1String(control::remote::Address));
  labelAddress->setTextInteractionFlags(Qt::TextSelectableByMouse);
  labelAddress->setWordWrap(true);
  auto* codeLayout = new QVBoxLayout(codeSection);
  codeLayout->setContentsMargins(0, 0, 0, 0);
  codeLayout->addWidget(heading);
  codeLayout->addWidget(qrCode);
  codeLayout->addWidget(labelAddress);

  askCheck = new QCheckBox(tr("Ask me before a new phone joins"), this);
  askCheck->setObjectName(QLatin1String(control::remote::AskBeforeJoining));
  askCheck->setToolTip(
      tr("A phone that scans the code waits until you let it join: the class may see the code"));
  labelPhones = new QLabel(this);
  labelPhones->setObjectName(QLatin1String(control::remote::Phones));
  QFont bold = labelPhones->font();
  bold.setBold(true);
  labelPhones->setFont(bold);
  phoneList = new QWidget(this);
  phoneList->setObjectName(QLatin1String(control::remote::PhoneList));
  phoneRows_ = new QVBoxLayout(phoneList);
  phoneRows_->setContentsMargins(0, 0, 0, 0);
  labelNote = new QLabel(this);
  labelNote->setObjectName(QLatin1String(control::remote::Note));
  labelNote->setWordWrap(true);
  disconnectButton = new QPushButton(tr("Disconnect all phones"), this);
  disconnectButton->setObjectName(QLatin1String(control::remote::DisconnectAll));
  disconnectButton->setToolTip(tr("Disconnects every phone and makes a new code: the old one stops working"));
  codeTimer = new QTimer(this);
  codeTimer->setObjectName(QLatin1String(control::remote::CodeTimer));
  codeTimer->setSingleShot(true);
  codeTimer->setInterval(CodeShownMs);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(codeSection);
  layout->addWidget(askCheck);
  layout->addWidget(labelPhones);
  layout->addWidget(phoneList);
  layout->addWidget(labelNote);
  layout->addWidget(disconnectButton);
  for (QWidget* part : {static_cast<QWidget*>(codeSection), static_cast<QWidget*>(phoneList)})
    part->setFixedWidth(280);

  connect(disconnectButton, &QPushButton::clicked, server_, &RemoteServer::disconnectAll);
  connect(askCheck, &QCheckBox::toggled, server_, &RemoteServer::setAskBeforeJoining);
  connect(codeTimer, &QTimer::timeout, this, &RemotePanel::hideCode);
  connect(server_, &RemoteServer::phonesChanged, this, &RemotePanel::refresh);
  connect(server_, &RemoteServer::addressChanged, this, &RemotePanel::refresh);
  connect(server_, &RemoteServer::phoneJoined, this, &RemotePanel::hideCode);
  connect(server_, &RemoteServer::phoneWaiting, this, &RemotePanel::phoneWaiting);
}

void RemotePanel::setAskBeforeJoining(bool ask) {
  askCheck->setChecked(ask);
  server_->setAskBeforeJoining(ask);
}

void RemotePanel::showCode() {
  if (!server_->running()) return;
  server_->setJoining(true);
  codeSection->show();
  codeTimer->start();
  refresh();
  show();
  raise();
}

void RemotePanel::hideCode() {
  server_->setJoining(false);
  codeTimer->stop();
  codeSection->hide();
  const QList<RemotePhone> phones = server_->phones();
  // The window stays while a phone waits for the teacher's answer.
  if (std::none_of(phones.begin(), phones.end(), [](const RemotePhone& phone) { return phone.waiting; }))
    hide();
  else
    refresh();
}

void RemotePanel::phoneWaiting() {
  refresh();
  show();
  raise();
}

void RemotePanel::refresh() {
  if (!server_->running()) {
    qrCode->clear();
    labelAddress->clear();
    labelPhones->clear();
    listPhones();
    labelNote->setText(server_->problem());
    labelNote->setVisible(!labelNote->text().isEmpty());
    return;
  }
  const QString address = server_->joinUrl().toString();
  qrCode->setPixmap(QPixmap::fromImage(QrCodeImage(address, CodeModule)));
  labelAddress->setText(address);
  const int phones = server_->phoneCount();
  labelPhones->setText(phones == 0   ? tr("No phone connected yet")
                       : phones == 1 ? tr("1 phone connected")
                                     : tr("%1 phones connected").arg(phones));
  listPhones();
  labelNote->setText(server_->loopbackOnly()
                         ? tr("No classroom network was found: only this computer can open the page.")
                         : QString());
  labelNote->setVisible(!labelNote->text().isEmpty());
}

void RemotePanel::listPhones() {
  // Later, not now: the list changes as one of its own buttons is clicked.
  while (QLayoutItem* item = phoneRows_->takeAt(0)) {
    item->widget()->hide();
    item->widget()->setParent(nullptr);
    item->widget()->deleteLater();
    delete item;
  }
  for (const RemotePhone& phone : server_->phones()) {
    auto* row = new QWidget(phoneList);
    auto* lines = new QVBoxLayout(row);
    lines->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    const QString name = tr("Phone %1 (%2)")
                             .arg(phone.number)
                             .arg(QCoreApplication::translate("PhoneBook", phone.kind.toUtf8().constData()));
    auto* label = new QLabel(
        phone.waiting ? tr("%1 asks to join").arg(name)
                      : tr("%1, since %2").arg(name, phone.since.toString(QStringLiteral("HH:mm"))),
        row);
    label->setObjectName(control::remote::Phone(phone.number));
    label->setWordWrap(true);
    const int number = phone.number;
    if (phone.waiting) {
      // The question on a line of its own, its answers under it.
      QFont bold = label->font();
      bold.setBold(true);
      label->setFont(bold);
      lines->addWidget(label);
      auto* yes = rowButton(row, control::remote::LetJoin(number), tr("Let it join"),
                            tr("This phone may step through the lesson"));
      auto* no = rowButton(row, control::remote::Refuse(number), tr("Refuse"), tr("This phone may not join"));
      connect(yes, &QPushButton::clicked, this, [this, number] { server_->letJoin(number); });
      connect(no, &QPushButton::clicked, this, [this, number] { server_->disconnectPhone(number); });
      buttons->addStretch(1);
      buttons->addWidget(yes);
      buttons->addWidget(no);
    } else {
      auto* off = rowButton(row, control::remote::Disconnect(number), tr("Disconnect"),
                            tr("Disconnects this phone: it cannot join again without the code"));
      connect(off, &QPushButton::clicked, this, [this, number] { server_->disconnectPhone(number); });
      buttons->addWidget(label, 1);
      buttons->addWidget(off);
    }
    lines->addLayout(buttons);
    phoneRows_->addWidget(row);
  }
  phoneList->setVisible(phoneRows_->count() > 0);
}

void RemotePanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refresh();
  place();
}

void RemotePanel::closeEvent(QCloseEvent* event) {
  // Closed by the teacher: the code goes with the window, and a waiting phone keeps waiting.
  event->ignore();
  server_->setJoining(false);
  codeTimer->stop();
  codeSection->hide();
  hide();
}

void RemotePanel::place() {
  // Beside the Run screen where there is room, else inside it: never off the screen.
  const QWidget* run = parentWidget();
  const QRect area = (run->screen() ? run->screen() : QGuiApplication::primaryScreen())->availableGeometry();
  adjustSize();
  QPoint place = run->frameGeometry().topRight() + QPoint(8, 0);
  if (place.x() + width() > area.right()) place.setX(area.right() - width());
  if (place.y() + height() > area.bottom()) place.setY(area.bottom() - height());
  move(place.x(), std::max(place.y(), area.top()));
}
