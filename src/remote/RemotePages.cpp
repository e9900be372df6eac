/*
 * Builds the security headers, the content policies and the small HTML notice pages the remote
 * answers with. A notice page carries its style inline, and NoticePolicy allows that one style by
 * its SHA-256 hash. The style and the hash stay in step because both come from NoticeStyle.
 * RawAnswer wraps a body into a complete HTTP/1.1 answer for a connection that is closed after it.
 */
#include "RemotePages.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace {
// The notice pages' look, as the remote's page: allowed by its hash, as no other style is.
constexpr const char* NoticeStyle =
    "body{margin:0;font-family:\"DejaVu Sans\",\"Segoe UI\",Roboto,Helvetica,Arial,sans-serif;"
    "background:#fff;color:#111;font-size:18px}"
    "header{padding:12px 16px;border-bottom:3px solid #5C92DA;background:#F4F8FC;font-weight:bold;"
    "font-size:24px;color:#265CA6}"
    "main{padding:20px 16px;max-width:40em}h1{margin:0 0 12px;font-size:24px;color:#265CA6}"
    "p{margin:0 0 12px;line-height:1.4}.again{color:#555;font-size:16px}";

// Heading and text are escaped before they go into the page, so characters such as < or & show as
// text.
QByteArray escaped(const QString& text) { return text.toHtmlEscaped().toUtf8(); }
}  // namespace

namespace remotepage {
Headers CommonHeaders() {
  return {{"Cache-Control", "no-store"},
          {"X-Frame-Options", "DENY"},
          {"X-Content-Type-Options", "nosniff"},
          {"Referrer-Policy", "no-referrer"},
          {"Cross-Origin-Resource-Policy", "same-origin"}};
}

QByteArray PagePolicy(const QByteArray& host) {
  // 'self' covers the live connection in today's browsers; older ones need its address named.
  static const QRegularExpression plainHost(QStringLiteral("^[A-Za-z0-9.:\\[\\]-]{1,100}$"));
  // The host comes from the request's Host header, so it is named in the policy only when it holds
  // nothing but letters, digits, dots, colons, brackets and dashes, at most 100 of them. Any other
  // value is left out rather than let into the policy text.
  const QByteArray live = plainHost.match(QString::fromLatin1(host)).hasMatch() ? " ws://" + host : "";
  return "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; connect-src 'self'" +
         live + "; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
}

QByteArray NoticePolicy() {
  // Worked out once, from the same bytes that Notice puts inside its style element. A style that
  // does not match this hash is not applied by the browser.
  static const QByteArray hash =
      QCryptographicHash::hash(QByteArray(NoticeStyle), QCryptographicHash::Sha256).toBase64();
  return "default-src 'none'; style-src 'sha256-" + hash + "'; base-uri 'none'; form-action 'none'; " +
         "frame-ancestors 'none'";
}

QByteArray Notice(const QString& heading, const QString& text, int retrySeconds) {
  // Only for a positive delay: NoPlace's 15 gives content="15", and the sentence saying that the
  // page retries comes with it.
  const QByteArray refresh =
      retrySeconds > 0 ? "<meta http-equiv=\"refresh\" content=\"" + QByteArray::number(retrySeconds) + "\">"
                       : "";
  const QByteArray again =
      retrySeconds > 0 ? "<p class=\"again\">This page tries again by itself.</p>" : QByteArray();
  return "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">" +
         refresh + "<title>Orvane remote</title><style>" + NoticeStyle +
         "</style></head><body><header>Orvane</header><main><h1>" + escaped(heading) + "</h1><p>" +
         escaped(text) + "</p>" + again + "</main></body></html>";
}

// No retry, since a wrong key does not become right by waiting.
QByteArray WrongKey() {
  return Notice(QStringLiteral("This code no longer works"),
                QStringLiteral("Please ask your teacher for a new code, and scan it again."));
}

QByteArray Disconnected() {
  return Notice(QStringLiteral("This phone has been disconnected"),
                QStringLiteral("Your teacher has disconnected this phone from the lesson. To join again, "
                               "scan the code on the computer."));
}

// Reloads every five seconds, so the page can go on once the teacher opens the code again.
QByteArray CodeClosed() {
  return Notice(QStringLiteral("The code is closed"),
                QStringLiteral("Ask your teacher to press \u201CShow code\u201D on the computer."), 5);
}

QByteArray NoPlace() {
  return Notice(QStringLiteral("No place for another phone"),
                QStringLiteral("As many phones as the remote takes have joined already. Your teacher can "
                               "disconnect one on the computer."),
                15);
}

QByteArray SlowDown() {
  return Notice(
      QStringLiteral("One moment, please"),
      QStringLiteral("This phone asked for a lot at once. The remote will be back in a few seconds."), 4);
}

// Content-Length is the body's byte count. Connection: close tells the browser not to send another
// request on this connection.
QByteArray RawAnswer(int status, const QByteArray& reason, const QByteArray& body, bool html) {
  QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
                      "\r\nContent-Type: " + (html ? "text/html" : "text/plain") +
                      "; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size()) +
                      "\r\nConnection: close\r\n";
  for (const auto& [name, value] : CommonHeaders()) answer += name + ": " + value + "\r\n";
  // Each raw answer carries the notice policy, which allows only the notice's own style.
  answer += "Content-Security-Policy: " + NoticePolicy() + "\r\n\r\n";
  return answer + body;
}
}  // namespace remotepage
