// What every answer of the phone remote carries, and the small pages it answers with when it
// cannot show the lesson: each in the remote's own look, and, where waiting helps, trying again
// by itself.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace remotepage {
using Headers = QList<std::pair<QByteArray, QByteArray>>;

// No caching, no framing by another page, no guessing of types, no address handed on.
Headers CommonHeaders();
// The policy of the remote's page: its own script, style and live connection, nothing else.
QByteArray PagePolicy(const QByteArray& host);
// The policy of a notice page: its own inline style only.
QByteArray NoticePolicy();

// A notice: a heading and a sentence; with retrySeconds > 0 the page loads itself again after so
// many seconds.
QByteArray Notice(const QString& heading, const QString& text, int retrySeconds = 0);
QByteArray WrongKey();
QByteArray Disconnected();
QByteArray CodeClosed();
QByteArray NoPlace();
QByteArray SlowDown();

// A whole answer as written on a connection that is then closed.
QByteArray RawAnswer(int status, const QByteArray& reason, const QByteArray& body, bool html);
}  // namespace remotepage
