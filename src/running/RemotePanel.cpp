#include "RemotePanel.h"

#include "QrCode.h"
#include "RemoteServer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int CodeModule = 4;  // pixels a module: a code a phone reads from a metre away
}

RemotePanel::RemotePanel(RemoteServer* server, QWidget* runScreen) : QWidget(runScreen), server_(server) {
  setObjectName(QStringLiteral("RemotePanel"));
  setWindowTitle(QStringLiteral("Phone remote"));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);

  auto* heading =
      new QLabel(QStringLiteral("Scan this code with a phone or tablet on the classroom's network:"), this);
  heading->setWordWrap(true);
  QrCode = new QLabel(this);
  QrCode->setObjectName(QStringLiteral("QrCode"));
  QrCode->setAlignment(Qt::AlignCenter);
  QrCode->setAccessibleName(QStringLiteral("The code to scan"));
  LabelAddress = new QLabel(this);
  LabelAddress->setObjectName(QStringLiteral("LabelAddress"));
  LabelAddress->setTextInteractionFlags(Qt::TextSelectableByMouse);
  LabelAddress->setWordWrap(true);
  LabelPhones = new QLabel(this);
  LabelPhones->setObjectName(QStringLiteral("LabelPhones"));
  QFont bold = LabelPhones->font();
  bold.setBold(true);
  LabelPhones->setFont(bold);
  LabelNote = new QLabel(this);
  LabelNote->setObjectName(QStringLiteral("LabelNote"));
  LabelNote->setWordWrap(true);
  DisconnectButton = new QPushButton(QStringLiteral("Disconnect all phones"), this);
  DisconnectButton->setObjectName(QStringLiteral("DisconnectButton"));
  DisconnectButton->setToolTip(
      QStringLiteral("Disconnects every phone and makes a new code: the old one stops working"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(QrCode);
  layout->addWidget(LabelAddress);
  layout->addWidget(LabelPhones);
  layout->addWidget(LabelNote);
  layout->addWidget(DisconnectButton);
  setFixedWidth(300);

  connect(DisconnectButton, &QPushButton::clicked, server_, &RemoteServer::disconnectAll);
  connect(server_, &RemoteServer::phonesChanged, this, &RemotePanel::Refresh);
  connect(server_, &RemoteServer::addressChanged, this, &RemotePanel::Refresh);
}

void RemotePanel::Refresh() {
  if (!server_->running()) {
    QrCode->clear();
    LabelAddress->clear();
    LabelPhones->clear();
    LabelNote->setText(server_->problem());
    return;
  }
  const QString address = server_->joinUrl().toString();
  QrCode->setPixmap(QPixmap::fromImage(QrCodeImage(address, CodeModule)));
  LabelAddress->setText(address);
  const int phones = server_->phoneCount();
  LabelPhones->setText(phones == 0   ? QStringLiteral("No phone connected yet")
                       : phones == 1 ? QStringLiteral("1 phone connected")
                                     : QStringLiteral("%1 phones connected").arg(phones));
  LabelNote->setText(
      server_->loopbackOnly()
          ? QStringLiteral("No classroom network was found: only this computer can open the page.")
          : QString());
  adjustSize();
}

void RemotePanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Refresh();
  // Beside the Run screen where there is room, else inside it: never off the screen.
  const QWidget* run = parentWidget();
  const QRect area = (run->screen() ? run->screen() : QGuiApplication::primaryScreen())->availableGeometry();
  QPoint place = run->frameGeometry().topRight() + QPoint(8, 0);
  if (place.x() + width() > area.right()) place.setX(area.right() - width());
  if (place.y() + height() > area.bottom()) place.setY(area.bottom() - height());
  move(place.x(), std::max(place.y(), area.top()));
}
