// Previews of files from elsewhere, read by Orvane's helper program (orvane-preview) in a process
// of its own: a PDF page, a drawing or a large picture that makes the reader loop for ever or
// crash costs that one preview, never a thread of Orvane's, a core, or the next preview.
//
// The helper is started when a screen with a preview opens, or by the first request that needs
// it, and reads one request at a time. It stays running while previews are asked for and is ended
// after KeepWarmMs without any. A request
// cancelled while the helper reads it (the teacher has moved on, or it has run past its time)
// ends the helper outright: nothing else stops a reader stuck in a damaged file. The next request
// starts a new one.
#pragma once

#include "PreviewExchange.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>

class QProcess;

class PreviewProcess : public QObject {
  Q_OBJECT
 public:
  using Answer = std::function<void(const PreviewImage&)>;
  static constexpr int KeepWarmMs = 30000;

  // The one that every screen shares.
  static PreviewProcess& shared();

  // Asks for a preview. `answer` is called from the event loop with the preview, or with why
  // there is none, unless the request is cancelled first. The request goes with `context`.
  quint64 ask(const PreviewRequest& request, QObject* context, Answer answer);
  // The preview is no longer wanted.
  void cancel(quint64 ticket);
  // Starts the helper, unless one runs, for previews likely to be asked for soon (a screen with a
  // preview has opened): it makes itself ready while the teacher chooses.
  void warmUp();

  // The helper's process id while one runs, else 0; and whether it is reading a request.
  qint64 helperId() const;
  bool reading() const { return reading_.has_value(); }

 private:
  struct Job {
    quint64 ticket;
    PreviewRequest request;
    QPointer<QObject> context;
    Answer answer;
    QMetaObject::Connection contextGone;
  };

  using QObject::QObject;
  ~PreviewProcess() override;
  void schedule();
  void sendNext();
  void startHelper();
  void endHelper();
  void readAnswers();
  // The helper ended or said something that is no answer: the preview in hand gets `why`.
  void helperFailed(const QString& why);
  void deliver(const Job& job, const PreviewImage& preview);

  QProcess* helper_ = nullptr;
  QByteArray received_;
  std::deque<Job> waiting_;
  std::optional<Job> reading_;  // the request the helper is reading
  quint64 lastTicket_ = 0;
  bool scheduled_ = false;
  QTimer keepWarm_;
};
