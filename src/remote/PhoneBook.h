// The phones of the remote: those that have joined and those waiting for the teacher's yes. Each
// has a token of its own, which its browser keeps as a cookie, so the page, its reloads and the
// phone waking from sleep come back as the same phone without scanning again. The token of a
// phone the teacher disconnected is refused from then on.
#pragma once

#include "RequestRate.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTime>
#include <memory>
#include <vector>

// What the teacher is shown of a phone.
struct RemotePhone {
  int number = 0;  // "Phone 1", "Phone 2", ...: never given twice while the remote runs
  QString kind;    // "iPhone", "Android phone", ...: from what the browser says of itself
  QTime since;     // when it joined, or asked to
  bool waiting = false;
  bool operator==(const RemotePhone&) const = default;
};

class PhoneBook {
 public:
  struct Entry {
    RemotePhone phone;
    QByteArray token;
    RequestRate budget;
  };

  // The phone with this token; null for an unknown or disconnected one.
  Entry* find(const QByteArray& token) const;
  Entry* byNumber(int number) const;
  bool wasDisconnected(const QByteArray& token) const;
  // A new phone with a new token; null when there is no place for it.
  Entry* add(const QByteArray& userAgent, bool waiting);
  // Forgets the phone; its token is refused from now on.
  void remove(int number);
  void clear();
  int count(bool waiting) const;
  QList<RemotePhone> phones() const;

  // A short name of the device, from the browser's User-Agent.
  static QString deviceKind(const QByteArray& userAgent);

 private:
  std::vector<std::unique_ptr<Entry>> entries_;
  QHash<QByteArray, Entry*> byToken_;
  QList<QByteArray> disconnected_;  // the latest first
  int nextNumber_ = 1;
};
