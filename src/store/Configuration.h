// Addresses and names that Orvane shows or opens; kept together so they change in one place.
#pragma once

#include <QtGlobal>

namespace config {
// Each site has two forms: the full address with its scheme, which is opened, and the same address
// without the scheme, which is shown. A change to one needs the same change to its partner.
inline constexpr const char* MakerWebsite = "https://www.example.org/orvane";
inline constexpr const char* MakerWebsiteShown = "www.example.org/orvane";
inline constexpr const char* TextbookWebsite = "https://www.example.com/halvorine";
inline constexpr const char* TextbookWebsiteShown = "www.example.com/halvorine";
inline constexpr const char* MoreSoftwareWebsite = "https://www.example.net/teachers";
inline constexpr const char* MoreSoftwareWebsiteShown = "www.example.net/teachers";
inline constexpr const char* FeedbackEmail = "feedback@example.org";
inline constexpr const char* SupportEmail = "helpline@example.org";
inline constexpr const char* FeedbackGreetingName = "Orvane team";
inline constexpr const char* FeedbackSignature = "The Orvane team";
// QT_TRANSLATE_NOOP only marks the text for translation in the AboutBox context. It stays English
// here and must be translated where it is shown.
inline constexpr const char* AuthorsLine = QT_TRANSLATE_NOOP("AboutBox", "Written by the Orvane team");
inline constexpr const char* WebsiteExample = "https://www.example.org/lesson-ideas";
}  // namespace config
