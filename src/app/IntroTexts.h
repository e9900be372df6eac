// The opening screen's texts, in the small HTML dialect of its labels.
#pragma once

#include <QString>

QString IntroWelcomeHtml();
QString IntroDescriptionHtml();
QString IntroLinksHtml();
QString FeedbackInvitation();
QString FeedbackMailLink();
