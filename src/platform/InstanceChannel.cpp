// What both ways of listening share: where the channel lies and what a caller is answered.
#include "InstanceChannel.h"

#include "platform.h"

QString InstanceChannel::address() { return platform::InstanceFilePath(QStringLiteral(".socket")); }

QByteArray InstanceChannel::answer(const QByteArray& line) const {
  return taker_(QString::fromUtf8(line)) ? QByteArrayLiteral("OK\n") : QByteArrayLiteral("NO\n");
}
