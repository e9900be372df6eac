/*
 * Keeps the remote's phones as owned entries, with a hash from token to entry for lookups by
 * cookie, and a bounded list of tokens of removed phones. add hands out numbers that only grow and
 * enforces both the waiting limit and the joined limit. remove takes the token out of the hash and
 * remembers it, newest first, so a later request with it can be told apart from a stranger's.
 */
#include "PhoneBook.h"

#include "RemoteLimits.h"
#include "Secret.h"

#include <algorithm>

namespace {
// Tokens of disconnected phones remembered to tell their pages why (an older one is a stranger).
constexpr int DisconnectedRemembered = 256;
}  // namespace

// The hash holds raw pointers into entries_; remove takes a token out of the hash before its entry
// is destroyed.
PhoneBook::Entry* PhoneBook::find(const QByteArray& token) const { return byToken_.value(token, nullptr); }

PhoneBook::Entry* PhoneBook::byNumber(int number) const {
  for (const auto& entry : entries_)
    if (entry->phone.number == number) return entry.get();
  return nullptr;
}

// An empty token, as from a request without the cookie, never counts as disconnected.
bool PhoneBook::wasDisconnected(const QByteArray& token) const {
  return !token.isEmpty() && disconnected_.contains(token);
}

PhoneBook::Entry* PhoneBook::add(const QByteArray& userAgent, bool waiting) {
  // A waiting phone needs room in both lists. It is refused when 8 are already waiting, or when 24
  // have joined and letting it in later would find no place.
  if (count(waiting) >= (waiting ? remote::MaxWaitingPhones : remote::MaxPhones)) return nullptr;
  if (waiting && count(false) >= remote::MaxPhones) return nullptr;
  auto entry =
      std::make_unique<Entry>(Entry{{nextNumber_++, deviceKind(userAgent), QTime::currentTime(), waiting},
                                    NewSecret(),
                                    RequestRate(remote::PhoneBurst, remote::PhonePerSecond)});
  byToken_.insert(entry->token, entry.get());
  entries_.push_back(std::move(entry));
  return entries_.back().get();
}

void PhoneBook::remove(int number) {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [number](const auto& e) { return e->phone.number == number; });
  if (found == entries_.end()) return;
  byToken_.remove((*found)->token);
  // Newest first, so once 256 tokens are remembered, the oldest one is dropped.
  disconnected_.prepend((*found)->token);
  if (disconnected_.size() > DisconnectedRemembered) disconnected_.removeLast();
  entries_.erase(found);
}

// Goes through remove, so the token of every cleared phone is remembered as disconnected too.
void PhoneBook::clear() {
  while (!entries_.empty()) remove(entries_.front()->phone.number);
}

int PhoneBook::count(bool waiting) const {
  return int(std::count_if(entries_.begin(), entries_.end(),
                           [waiting](const auto& e) { return e->phone.waiting == waiting; }));
}

QList<RemotePhone> PhoneBook::phones() const {
  QList<RemotePhone> all;
  for (const auto& entry : entries_) all << entry->phone;
  return all;
}

// The words are checked in this order and the first one found decides, so a User-Agent that holds
// several words gets the kind of the earliest check.
QString PhoneBook::deviceKind(const QByteArray& userAgent) {
  const auto has = [&userAgent](const char* word) { return userAgent.contains(word); };
  if (has("iPad")) return QStringLiteral("iPad");
  if (has("iPhone")) return QStringLiteral("iPhone");
  if (has("Android"))
    return has("Mobile") ? QStringLiteral(QT_TRANSLATE_NOOP("PhoneBook", "Android phone"))
                         : QStringLiteral(QT_TRANSLATE_NOOP("PhoneBook", "Android tablet"));
  if (has("CrOS")) return QStringLiteral("Chromebook");
  // An iPad asks for the desktop page as a Mac does.
  if (has("Macintosh")) return QStringLiteral(QT_TRANSLATE_NOOP("PhoneBook", "Mac or iPad"));
  if (has("Windows")) return QStringLiteral(QT_TRANSLATE_NOOP("PhoneBook", "Windows computer"));
  if (has("Linux")) return QStringLiteral(QT_TRANSLATE_NOOP("PhoneBook", "Linux computer"));
  return QStringLiteral(QT_TRANSLATE_NOOP("PhoneBook", "phone or tablet"));
}
