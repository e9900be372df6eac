// What the phone remote lets each caller hold and spend. A phone is one browser that holds the
// key (it carries a token of its own); a stranger is anyone who has not shown the key.
#pragma once

namespace remote {
// Phones at once: a class set of tablets with the teacher's own phone and some to spare.
constexpr int MaxPhones = 24;
// Phones waiting for the teacher's yes: enough for a group scanning at once, few enough that
// scanning again and again cannot fill the list.
constexpr int MaxWaitingPhones = 8;
// Ordinary connections of one phone: a browser opens at most six to one server.
constexpr int HttpPerPhone = 6;
// Live connections of one phone: a page and the page that replaces it as it reloads.
constexpr int LivePerPhone = 2;
// Connections of browsers that hold the code but are no phone yet (between the scan and the page).
constexpr int JoiningConnections = 16;
// Connections that have not yet said who they are, per address and in all: far fewer than the
// process may open, yet more than a browser keeps in advance. When full, the oldest of the
// address that holds the most makes room: an idle one, as a phone's request comes within moments,
// and never a phone's on an address of its own.
constexpr int StrangersPerAddress = 32;
constexpr int Strangers = 64;
// Requests of one phone: a page load is five, a reload storm of five pages fits; tapping as fast
// as a thumb can stays far below the rate.
constexpr int PhoneBurst = 30;
constexpr double PhonePerSecond = 10;
// Requests without the key, per client address: each is answered, a flood soon only with 429.
constexpr int StrangerBurst = 10;
constexpr double StrangerPerSecond = 5;
// Pages asked for with the code by browsers with no place yet, all together.
constexpr int JoinBurst = 24;
constexpr double JoinPerSecond = 4;
// Addresses whose budget is remembered; the least recently seen is forgotten first.
constexpr int AddressesRemembered = 64;
// A request's line and headers; a command is a few dozen bytes; what a connection may have
// sent beyond its last whole request.
constexpr int MaxHeadBytes = 8 * 1024;
constexpr int MaxBodyBytes = 2 * 1024;
constexpr int MaxPendingBytes = MaxHeadBytes + MaxBodyBytes;
}  // namespace remote

// How long the remote waits. A phone sends its request within moments of connecting; a browser
// keeps an idle connection for its next request, but the next tap may be minutes away; a live
// connection answers pings unless the phone sleeps or has gone.
struct RemoteTimeouts {
  int headMs = 4000;   // from connecting to a whole request head
  int idleMs = 15000;  // an ordinary connection without a request
  int pingMs = 10000;  // between pings; a live connection that missed one is closed
};
