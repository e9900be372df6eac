// The phone remote is a module: the web server, its web sockets and the QR code
// (RemoteServer.h, QrCode.h) with the window beside the Run screen (RemotePanel.h), loaded the
// first time the teacher switches the remote on. Until then none of it is in Orvane.
#pragma once

#include "RemoteServer.h"

#include <QtPlugin>

class QWidget;

#define ORVANE_PHONE_REMOTE_IID "org.example.Orvane.PhoneRemoteModule/1"

// The server and its window, as the Run screen uses them.
class PhoneRemote {
 public:
  virtual ~PhoneRemote() = default;
  // Listens on `port` or one of the next ones, as RemoteServer::start does; false, with
  // problem() set, when no port could be had.
  virtual bool start(quint16 port) = 0;
  virtual void stop() = 0;
  virtual bool running() const = 0;
  virtual quint16 port() const = 0;
  virtual QString problem() const = 0;
  virtual void setLesson(const RemoteLesson& lesson) = 0;
  // The window's code, as RemotePanel::ShowCode, HideCode and SetAskBeforeJoining.
  virtual void showCode() = 0;
  virtual void hideCode() = 0;
  virtual void setAskBeforeJoining(bool ask) = 0;
};

class PhoneRemoteModule {
 public:
  static constexpr const char* Name = "orvane_phone_remote";
  virtual ~PhoneRemoteModule() = default;
  // A server that carries out a phone's commands through `handler`, and its window; both, and
  // what is returned, belong to `runScreen`.
  virtual PhoneRemote* make(RemoteServer::CommandHandler handler, QWidget* runScreen) = 0;
};

Q_DECLARE_INTERFACE(PhoneRemoteModule, ORVANE_PHONE_REMOTE_IID)
