// The phone remote's window beside the Run screen: the code to scan and the address it holds,
// whether a new phone must wait for the teacher's yes, the phones that have joined (each can be
// disconnected) and those waiting, and a button that disconnects them all (the old code stops
// working). The code is shown only while phones are to join: it closes by itself once one has
// joined, or after five minutes, and "Show code" brings it back. A phone that asks to join brings
// the window up with the question.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

class QVBoxLayout;
class RemoteServer;

class RemotePanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr int CodeShownMs = 5 * 60 * 1000;

  RemotePanel(RemoteServer* server, QWidget* runScreen);

  // Whether a new phone waits for the teacher's yes, as the remote starts.
  void setAskBeforeJoining(bool ask);

 public slots:
  // Shows the code, and lets phones join, until one has joined or the time is up.
  void showCode();
  void hideCode();
  // Shows the server's present address, code and phones.
  void refresh();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void phoneWaiting();
  void listPhones();
  void place();

  QWidget* codeSection_;
  QLabel* code_;
  QLabel* address_;
  QCheckBox* askBeforeJoining_;
  QLabel* phoneCount_;
  QWidget* phoneList_;
  QLabel* note_;
  QPushButton* disconnectAllButton_;
  QTimer* codeTimer_;  // closes the code after CodeShownMs
  RemoteServer* server_;
  QVBoxLayout* phoneRows_;
};
