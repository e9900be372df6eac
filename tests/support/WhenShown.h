// Drives a modal dialog that a click is about to open. Once a dialog of type Dialog is the active
// modal window, `act` runs on it and `acted` is set; should a check in `act` fail, the dialog is
// closed all the same, so that no test hangs. Until the dialog is up it is looked for again on later
// turns of the event loop, so dialogs opened one after another can each be waited for at once. A
// dialog that never opens fails the test; nothing runs once `context` has gone.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>

template <class Dialog>
void WhenShown(QObject* context, bool& acted, std::function<void(Dialog*)> act,
               QDeadlineTimer deadline = QDeadlineTimer(10000)) {
  acted = false;
  QTimer::singleShot(10, context, [context, &acted, act, deadline] {
    auto* found = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!found) {
      if (deadline.hasExpired())
        QTest::qFail(qPrintable(QStringLiteral("%1 never opened").arg(QLatin1String(Dialog::staticMetaObject.className()))),
                     __FILE__, __LINE__);
      else
        WhenShown<Dialog>(context, acted, act, deadline);
      return;
    }
    const QPointer<QDialog> dialog = found;
    acted = true;
    act(found);
    if (dialog && dialog->isVisible()) dialog->done(2);
  });
}
