// The entry of the phone remote's module: what PhoneRemote.h promises, made of the server and
// its window.
#include "PhoneRemote.h"
#include "RemotePanel.h"

#include <QWidget>

namespace {
// Adapts the server and its panel to the PhoneRemote interface. Each call goes straight to one of
// the two: the listening, the port and the lesson go to the server, and the code and the join
// question go to the panel. It is parented to the Run screen, so Qt deletes it with that screen.
class RemoteWithPanel : public QObject, public PhoneRemote {
 public:
  // The server is made first because the panel is given it. Both take the Run screen as their
  // parent, not this object, so they live exactly as long as the screen does.
  RemoteWithPanel(RemoteServer::CommandHandler handler, QWidget* runScreen)
      : QObject(runScreen),
        server_(new RemoteServer(std::move(handler), runScreen)),
        panel_(new RemotePanel(server_, runScreen)) {}

  bool start(quint16 port) override { return server_->start(port); }
  void stop() override { server_->stop(); }
  bool running() const override { return server_->running(); }
  quint16 port() const override { return server_->port(); }
  QString problem() const override { return server_->problem(); }
  void setLesson(const RemoteLesson& lesson) override { server_->setLesson(lesson); }
  void showCode() override { panel_->showCode(); }
  void hideCode() override { panel_->hideCode(); }
  void setAskBeforeJoining(bool ask) override { panel_->setAskBeforeJoining(ask); }

 private:
  RemoteServer* server_;
  RemotePanel* panel_;
};
}  // namespace

class PhoneRemotePlugin : public QObject, public PhoneRemoteModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID ORVANE_PHONE_REMOTE_IID)
  Q_INTERFACES(PhoneRemoteModule)
 public:
  // The module's one entry point. What it returns, and the server and window behind it, all belong
  // to `runScreen`.
  PhoneRemote* make(RemoteServer::CommandHandler handler, QWidget* runScreen) override {
    return new RemoteWithPanel(std::move(handler), runScreen);
  }
};

#include "PhoneRemotePlugin.moc"
