// The phone remote's window beside the Run screen: the code to scan and the address it holds, how
// many phones are connected, and a button that disconnects them all (the old code stops working).
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class RemoteServer;

class RemotePanel : public QWidget {
  Q_OBJECT
 public:
  RemotePanel(RemoteServer* server, QWidget* runScreen);

  QLabel* QrCode;
  QLabel* LabelAddress;
  QLabel* LabelPhones;
  QLabel* LabelNote;
  QPushButton* DisconnectButton;

 public slots:
  // Shows the server's present address, code and phones.
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  RemoteServer* server_;
};
