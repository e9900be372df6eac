/*
 * Builds a fixed-size About dialog: a raised panel with the program picture, name, version,
 * authors line and a web link, then a second web link, the lesson folder as a link, and an OK
 * button. Each of the three link labels hands its clicks to a slot that opens one fixed target
 * with the desktop and ignores the link's own href. The version text is filled in by FormShow,
 * which showEvent calls each time the program shows the box, so the label reads "Version ?.?" only
 * until the first show.
 */
#include "TAboutBox.h"

#include "Artwork.h"
#include "Colours.h"
#include "Configuration.h"
#include "DialogLook.h"
#include "Globalsdef.h"
#include "LinkLabel.h"
#include "ProgramVersion.h"
#include "platform.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// Wraps a Latin-1 text as a dark-blue link. The text is HTML-escaped so that characters such as &
// or < show as typed. The href is only a placeholder, since the click slots open their own fixed
// address.
QString link(const char* shown) {
  return QStringLiteral("<a href=\"link\" style=\"color:#000080;\">%1</a>")
      .arg(QString::fromLatin1(shown).toHtmlEscaped());
}

// A word-wrapped LinkLabel under the given parent, which owns and deletes it.
QLabel* htmlText(const QString& html, QWidget* parent) {
  auto* label = new LinkLabel(html, parent);
  label->setWordWrap(true);
  return label;
}
}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TAboutBox"));
  setWindowTitle(QStringLiteral("About Orvane ..."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  SetBackground(this, QColor(0xFF, 0xFF, 0xDD));

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(2);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setAccessibleName(QStringLiteral("Orvane"));
  ProgramIcon->setFixedSize(72, 72);
  ProgramIcon->setAlignment(Qt::AlignCenter);
  ProgramIcon->setPixmap(ArtPixmap(QStringLiteral("orvane-icon"), QSize(64, 64)));

  ProductName = new QLabel(QStringLiteral("Orvane"), Panel1);
  ProductName->setObjectName(QStringLiteral("ProductName"));
  QFont nameFont(QStringLiteral("Verdana"), 16);
  nameFont.setBold(true);
  ProductName->setFont(nameFont);
  SetTextColour(ProductName, QColor(0x00, 0x80, 0xC0));

  Version = new QLabel(QStringLiteral("Version ?.?"), Panel1);
  Version->setObjectName(QStringLiteral("Version"));
  Version->setFont(QFont(QStringLiteral("Verdana"), 9));

  Authors = new QLabel(QString::fromLatin1(config::AuthorsLine), Panel1);
  Authors->setObjectName(QStringLiteral("Authors"));

  HTMLStaticText4 =
      htmlText(QStringLiteral("For full details, visit:<br>") + link(config::MakerWebsiteShown), Panel1);
  HTMLStaticText4->setObjectName(QStringLiteral("HTMLStaticText4"));

  HTMLStaticText1 =
      htmlText(QStringLiteral("<span style=\"color:#404040;\">More software for teachers is available "
                              "here: </span>") +
                   link(config::MoreSoftwareWebsiteShown),
               this);
  HTMLStaticText1->setObjectName(QStringLiteral("HTMLStaticText1"));

  // A teacher asks where the lessons are: the folder, which opens on a click. A long path is
  // shortened in its middle to fit, and shown whole as the hint.
  LessonFolderText = htmlText(QString(), this);
  LessonFolderText->setObjectName(QStringLiteral("LessonFolderText"));
  // The path is elided to 460 pixels in the label's own font, inside the 500-pixel-wide box. It is
  // escaped only after eliding, so the width is measured on the text the teacher sees and not on
  // HTML entities.
  const QString shown = LessonFolderText->fontMetrics().elidedText(LessonFolder, Qt::ElideMiddle, 460);
  LessonFolderText->setText(
      QStringLiteral("<span style=\"color:#404040;\">Your lessons are kept in:</span><br>"
                     "<a href=\"folder\" style=\"color:#000080;\">%1</a>")
          .arg(shown.toHtmlEscaped()));
  LessonFolderText->setToolTip(LessonFolder);

  AdvToolButton3 = new QPushButton(QStringLiteral("OK"), this);
  AdvToolButton3->setObjectName(QStringLiteral("AdvToolButton3"));
  MakeOkButton(AdvToolButton3);
  AdvToolButton3->setDefault(true);
  AdvToolButton3->setMinimumWidth(90);
  AdvToolButton3->setFocus();  // Enter closes the box; Tab leads to the links

  auto* texts = new QVBoxLayout;
  texts->setSpacing(3);
  texts->addWidget(ProductName);
  texts->addWidget(Version);
  texts->addWidget(Authors);
  texts->addSpacing(8);
  texts->addWidget(HTMLStaticText4);
  auto* panelLayout = new QHBoxLayout(Panel1);
  panelLayout->setContentsMargins(12, 12, 12, 12);
  panelLayout->setSpacing(14);
  panelLayout->addWidget(ProgramIcon, 0, Qt::AlignTop);
  panelLayout->addLayout(texts, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 14, 14, 12);
  layout->addWidget(Panel1);
  layout->addSpacing(6);
  layout->addWidget(HTMLStaticText1);
  layout->addSpacing(6);
  layout->addWidget(LessonFolderText);
  layout->addStretch(1);
  layout->addWidget(AdvToolButton3, 0, Qt::AlignHCenter);

  connect(HTMLStaticText4, &QLabel::linkActivated, this, &TAboutBox::HTMLStaticText4AnchorClick);
  connect(HTMLStaticText1, &QLabel::linkActivated, this, &TAboutBox::HTMLStaticText1AnchorClick);
  connect(LessonFolderText, &QLabel::linkActivated, this, &TAboutBox::LessonFolderTextAnchorClick);
  connect(AdvToolButton3, &QPushButton::clicked, this, &TAboutBox::AdvToolButton3Click);

  // The size is fixed before centring, so CentreOnScreen works from the final 500 by 285 box.
  setFixedSize(500, 285);
  CentreOnScreen(this);
}

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a show the program asks for refreshes the texts. A spontaneous show, which the window
  // system sends when a minimised window is restored, leaves them as they are.
  if (!event->spontaneous()) FormShow();
}

// ProgramVersion goes through %s, so it must be a NUL-terminated C string.
void TAboutBox::FormShow() { Version->setText(QString::asprintf("Version %s", ProgramVersion)); }

void TAboutBox::HTMLStaticText4AnchorClick(const QString&) {
  platform::openWithDesktop(QString::fromLatin1(config::MakerWebsite));
}

void TAboutBox::HTMLStaticText1AnchorClick(const QString&) {
  platform::openWithDesktop(QString::fromLatin1(config::MoreSoftwareWebsite));
}

void TAboutBox::LessonFolderTextAnchorClick(const QString&) { platform::openWithDesktop(LessonFolder); }

// OK closes with platform::ModalOk as the result, which exec() returns to the caller.
void TAboutBox::AdvToolButton3Click() { done(platform::ModalOk); }
