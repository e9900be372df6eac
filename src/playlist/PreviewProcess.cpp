#include "PreviewProcess.h"

#include "ChildProcess.h"
#include "ProgramParts.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace {
QString helperPath() { return QDir(ProgramPartsFolder()).filePath(QStringLiteral("orvane-preview")); }

QString unreadable() {
  return QStringLiteral("This file could not be read, so it cannot be shown here. It may be damaged.");
}
}  // namespace

PreviewProcess& PreviewProcess::shared() {
  // It goes with the application, and its helper with it.
  static QPointer<PreviewProcess> made;
  if (!made) {
    made = new PreviewProcess(QCoreApplication::instance());
    made->keepWarm_.setSingleShot(true);
    made->keepWarm_.setInterval(KeepWarmMs);
    connect(&made->keepWarm_, &QTimer::timeout, made, &PreviewProcess::endHelper);
  }
  return *made;
}

PreviewProcess::~PreviewProcess() {
  if (!helper_) return;
  helper_->disconnect(this);
  helper_->kill();
  helper_->waitForFinished();
}

quint64 PreviewProcess::ask(const PreviewRequest& request, QObject* context, Answer answer) {
  const quint64 ticket = ++lastTicket_;
  // A screen that closes while its preview is read takes the request with it.
  waiting_.push_back({ticket, request, context, std::move(answer),
                      connect(context, &QObject::destroyed, this, [this, ticket] { cancel(ticket); })});
  schedule();
  return ticket;
}

void PreviewProcess::cancel(quint64 ticket) {
  if (reading_ && reading_->ticket == ticket) {
    disconnect(reading_->contextGone);
    reading_.reset();
    endHelper();
    schedule();
    return;
  }
  std::erase_if(waiting_, [ticket](const Job& job) {
    if (job.ticket != ticket) return false;
    disconnect(job.contextGone);
    return true;
  });
}

void PreviewProcess::warmUp() {
  // From the event loop, as requests are sent: the screen that opens is not held up.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (helper_) return;
        startHelper();
        if (!reading_ && waiting_.empty()) keepWarm_.start();
      },
      Qt::QueuedConnection);
}

qint64 PreviewProcess::helperId() const {
  return helper_ && helper_->state() != QProcess::NotRunning ? helper_->processId() : 0;
}

// Requests are sent from the event loop: the choice that asked (a key on the Run screen) is not
// held up by starting the helper.
void PreviewProcess::schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  QMetaObject::invokeMethod(this, &PreviewProcess::sendNext, Qt::QueuedConnection);
}

void PreviewProcess::sendNext() {
  scheduled_ = false;
  while (!reading_ && !waiting_.empty()) {
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    keepWarm_.stop();
    reading_ = std::move(job);
    if (!helper_) startHelper();
    // A helper that could not be started has answered the request already.
    if (helper_ && reading_) helper_->write(EncodeRequest(reading_->request));
  }
}

void PreviewProcess::startHelper() {
  helper_ = new QProcess(this);
  helper_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  platform::EndWithOrvane(*helper_);
  connect(helper_, &QProcess::readyReadStandardOutput, this, &PreviewProcess::readAnswers);
  connect(helper_, &QProcess::finished, this, [this] { helperFailed(unreadable()); });
  connect(helper_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;  // an end is told by finished()
    helperFailed(PartProblem(
        QStringLiteral("showing PDF documents, drawings and large pictures"),
        QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(helperPath()), helper_->errorString())));
  });
  helper_->start(helperPath(), {});
}

// Ends the helper at once: it keeps nothing that could be lost, and may be stuck in a file.
void PreviewProcess::endHelper() {
  if (!helper_) return;
  QProcess* helper = std::exchange(helper_, nullptr);
  helper->disconnect(this);
  received_.clear();
  if (helper->state() == QProcess::NotRunning) return helper->deleteLater();
  connect(helper, &QProcess::finished, helper, &QObject::deleteLater);
  helper->kill();
}

void PreviewProcess::helperFailed(const QString& why) {
  endHelper();
  if (reading_) deliver(*std::exchange(reading_, std::nullopt), {QImage(), why});
  schedule();
}

void PreviewProcess::readAnswers() {
  received_ += helper_->readAllStandardOutput();
  QByteArray payload;
  switch (TakeFrame(received_, LargestAnswer, payload)) {
    case FrameState::Incomplete: return;
    case FrameState::TooLarge: return helperFailed(unreadable());
    case FrameState::Taken: break;
  }
  const std::optional<PreviewImage> preview = DecodeAnswer(payload);
  // Anything but one answer to the request in hand means the helper has lost its way.
  if (!preview || !reading_ || !received_.isEmpty()) return helperFailed(unreadable());
  deliver(*std::exchange(reading_, std::nullopt), *preview);
  if (waiting_.empty()) keepWarm_.start();
  schedule();
}

void PreviewProcess::deliver(const Job& job, const PreviewImage& preview) {
  disconnect(job.contextGone);
  if (!job.context) return;
  // Never inside the helper's signals: the answer may open a message and its own event loop.
  QTimer::singleShot(0, job.context, [answer = job.answer, preview] { answer(preview); });
}
