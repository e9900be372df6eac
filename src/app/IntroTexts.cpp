/*
 * Builds the translatable texts for the introduction: welcome, description and links HTML, plus
 * the plain feedback invitation and the mailto address used to send feedback. Addresses, signature
 * and names come from config and are added after translation, so translators never see or change
 * them.
 */
#include "IntroTexts.h"

#include "Configuration.h"
#include "ProgramVersion.h"

#include <QCoreApplication>

namespace {
// A website address shown with its name part in navy.
QString linkText(const char* shown) {
  // Colours the address from its first slash onward. For example, "a.b/c" becomes "a.b" followed
  // by "/c" in navy. An address without a slash is returned unchanged, with no colour.
  const QString address = QString::fromLatin1(shown);
  const qsizetype slash = address.indexOf(QLatin1Char('/'));
  if (slash < 0) return address;
  return address.left(slash) + QStringLiteral("<FONT color=\"#000080\">") + address.mid(slash) +
         QStringLiteral("</FONT>");
}
}  // namespace

QString IntroWelcomeHtml() {
  return QCoreApplication::translate(
      "IntroTexts",
      "<B><FONT color=\"#0080C0\">Welcome to Orvane.</FONT></B><BR>This free software is useful for "
      "pre-loading files, ready for displaying in sequence in your lesson with a data-projector.");
}

QString IntroDescriptionHtml() {
  return QCoreApplication::translate(
      "IntroTexts",
      "It is designed for use with <B><I>Halvorine</I></B> and the free files provided for that book, but "
      "you can use it with any files that you wish to display in a lesson,<BR>including <FONT "
      "color=\"#0080FF\" >PowerPoint </FONT>(.ppt) / <FONT color=\"#0080FF\">Excel </FONT>(.xls) / <FONT "
      "color=\"#0080FF\">PDF </FONT>(.pdf)<BR><FONT color=\"#0080FF\">Image</FONT> (.jpg, .gif, .bmp) / "
      "<FONT color=\"#0080FF\">Video</FONT> (.avi, .mov, .mpg)<BR><FONT color=\"#0080FF\">Word</FONT> "
      "(.doc, .txt) / <FONT color=\"#0080FF\">HTML</FONT> files, and also store the <FONT "
      "color=\"#0080FF\">URLs </FONT>of web-pages (eg. YouTube) to display.");
}

// The anchors' hrefs are just "1" and "2". Each anchor wraps its address as built by linkText.
QString IntroLinksHtml() {
  // The two links (%1, %2) stay as they are in every language.
  return QCoreApplication::translate("IntroTexts",
                                     "Get the latest version of this program (and many other free files) at  "
                                     "%1<BR><FONT color=\"#000000\">and more free files at </FONT> %2")
      .arg(
          QStringLiteral("<A href=\"1\">") + linkText(config::MakerWebsiteShown) + QStringLiteral("</A>"),
          QStringLiteral("<A href=\"2\">") + linkText(config::TextbookWebsiteShown) + QStringLiteral("</A>"));
}

// The signature is added after translation, so it reads the same in every language.
QString FeedbackInvitation() {
  return QCoreApplication::translate(
             "IntroTexts",
             "We hope you enjoy using Orvane, and we are always happy to hear your thoughts, feedback, "
             "suggestions, etc.\n\nTo send us an email now, click 'OK'.    We look forward to hearing from "
             "you - thank you.") +
         QStringLiteral("\n\n") + QString::fromLatin1(config::FeedbackSignature);
}

// The .arg call binds only to the subject literal, so the version fills that %1 and nothing in the
// config strings is replaced. The body starts with the greeting name followed by a fixed sentence.
QString FeedbackMailLink() {
  return QStringLiteral("mailto:") + QString::fromLatin1(config::FeedbackEmail) +
         QStringLiteral("?Subject=Orvane %1 - feedback&Body=Dear").arg(QString::fromLatin1(ProgramVersion)) +
         QStringLiteral(" ") + QString::fromLatin1(config::FeedbackGreetingName) +
         QStringLiteral(", I have the following thoughts about your Orvane software: ");
}
