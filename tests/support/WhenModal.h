// Drives a modal dialog from inside its exec(): runs `act` on it once it is the active modal
// window, fails the test if it never appears, and closes it should a check inside fail, so that a
// failing test never hangs.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <functional>

template <class T>
void WhenModalShows(std::function<void(T*)> act, int closeResult = 2) {
  QTimer::singleShot(0, [act, closeResult] {
    T* dialog = nullptr;
    QTRY_VERIFY((dialog = qobject_cast<T*>(QApplication::activeModalWidget())) != nullptr);
    act(dialog);
    if (dialog->isVisible()) dialog->done(closeResult);
  });
}
