// Drives a modal dialog that is about to open inside an exec(). Once a dialog of type T is the
// active modal window, `act` runs on it; should a check in `act` fail, the dialog is closed all the
// same, so that no test hangs. Until the dialog is up it is looked for again on later turns of the
// event loop, so dialogs opened one after another can each be waited for at once. A dialog that
// never opens fails the test; nothing runs once `context` has gone.
#pragma once

#include "platform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace detail {
template <class T>
void whenModal(QObject* context, std::function<void(T*)> act, std::function<void()> acted, int closeResult,
               QDeadlineTimer deadline) {
  QTimer::singleShot(10, context, [context, act, acted, closeResult, deadline] {
    auto* found = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!found) {
      if (deadline.hasExpired())
        QTest::qFail(
            qPrintable(QStringLiteral("%1 never opened").arg(QLatin1String(T::staticMetaObject.className()))),
            __FILE__, __LINE__);
      else
        whenModal<T>(context, act, acted, closeResult, deadline);
      return;
    }
    const QPointer<QDialog> dialog = found;
    if (acted) acted();
    act(found);
    if (dialog && dialog->isVisible()) dialog->done(closeResult);
  });
}
}  // namespace detail

// `closeResult` is what a dialog left open by a failed check is closed with.
template <class T>
void WhenModalShows(std::function<void(T*)> act, int closeResult = platform::ModalCancel) {
  detail::whenModal<T>(qApp, act, {}, closeResult, QDeadlineTimer(10000));
}

// The same, tied to `context`, with `acted` telling whether the dialog ever came.
template <class T>
void WhenShown(QObject* context, bool& acted, std::function<void(T*)> act,
               QDeadlineTimer deadline = QDeadlineTimer(10000)) {
  acted = false;
  detail::whenModal<T>(
      context, act, [&acted] { acted = true; }, platform::ModalCancel, deadline);
}
