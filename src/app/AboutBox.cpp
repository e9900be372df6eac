/*
 * Builds the About dialog: a raised panel holding the icon, the name, the version, the authors and
 * a website link, then a second link, the lesson-folder link and an OK button below it. Each
 * link's linkActivated signal goes to a slot that ignores the href and opens a fixed target with
 * the desktop. The version label starts as "?.?" and is filled with the real version each time the
 * program itself shows the box. OK closes the box with platform::ModalOk.
 */
#include "AboutBox.h"
#include "ControlNames.h"

#include "Artwork.h"
#include "Colours.h"
#include "Configuration.h"
#include "DialogLook.h"
#include "LinkLabel.h"
#include "ProgramVersion.h"
#include "SharedState.h"
#include "WindowFit.h"
#include "platform.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// The href is only the word "link", because the slots ignore it. The shown address is HTML-escaped
// so that characters like & display as written.
QString link(const char* shown) {
  return QStringLiteral("<a href=\"link\" style=\"color:#000080;\">%1</a>")
      .arg(QString::fromLatin1(shown).toHtmlEscaped());
}

QLabel* htmlText(const QString& html, QWidget* parent) {
  // Word wrap lets long link sentences break inside the dialog's width instead of widening it.
  auto* label = new LinkLabel(html, parent);
  label->setWordWrap(true);
  return label;
}
}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QLatin1String(control::about::Box));
  setWindowTitle(tr("About Orvane ..."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Light yellow background for the whole dialog.
  SetBackground(this, QColor(0xFF, 0xFF, 0xDD));

  panel_ = new QFrame(this);
  panel_->setObjectName(QLatin1String(control::about::Panel));
  panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel_->setLineWidth(2);

  programIcon_ = new QLabel(panel_);
  programIcon_->setObjectName(QLatin1String(control::about::Icon));
  programIcon_->setAccessibleName(QStringLiteral("Orvane"));
  programIcon_->setFixedSize(72, 72);
  programIcon_->setAlignment(Qt::AlignCenter);
  // A 64×64 picture centred in a 72×72 box, leaving a 4-pixel margin on each side.
  programIcon_->setPixmap(ArtPixmap(QStringLiteral("orvane-icon"), QSize(64, 64)));

  productName_ = new QLabel(QStringLiteral("Orvane"), panel_);
  productName_->setObjectName(QLatin1String(control::about::ProductName));
  QFont nameFont(QStringLiteral("Verdana"), 16);
  nameFont.setBold(true);
  productName_->setFont(nameFont);
  SetTextColour(productName_, QColor(0x00, 0x80, 0xC0));

  // Holds "?.?" until prepareToShow puts in ProgramVersion.
  version_ = new QLabel(tr("Version %1").arg(QStringLiteral("?.?")), panel_);
  version_->setObjectName(QLatin1String(control::about::Version));
  version_->setFont(QFont(QStringLiteral("Verdana"), 9));

  authors_ = new QLabel(tr(config::AuthorsLine), panel_);
  authors_->setObjectName(QLatin1String(control::about::Authors));

  webLink_ = htmlText(tr("For full details, visit:<br>") + link(config::MakerWebsiteShown), panel_);
  webLink_->setObjectName(QLatin1String(control::about::WebLink));

  // Parented to the dialog, not the panel, because it is laid out below the panel.
  moreSoftwareLink_ = htmlText(tr("<span style=\"color:#404040;\">More software for teachers is available "
                                  "here: </span>") +
                                   link(config::MoreSoftwareWebsiteShown),
                               this);
  moreSoftwareLink_->setObjectName(QLatin1String(control::about::MoreSoftwareLink));

  // A teacher asks where the lessons are: the folder, which opens on a click. A long path is
  // shortened in its middle to fit, and shown whole as the hint.
  lessonFolderLink_ = htmlText(QString(), this);
  lessonFolderLink_->setObjectName(QLatin1String(control::about::LessonFolder));
  // The label is made before its text so that its own font can measure the path. The path is cut
  // in the middle to 460 pixels, which keeps the start and the file end visible.
  const QString shown = lessonFolderLink_->fontMetrics().elidedText(LessonFolder(), Qt::ElideMiddle, 460);
  lessonFolderLink_->setText(tr("<span style=\"color:#404040;\">Your lessons are kept in:</span><br>"
                                "<a href=\"folder\" style=\"color:#000080;\">%1</a>")
                                 .arg(shown.toHtmlEscaped()));
  // The tooltip carries the full path because the shown text may be elided.
  lessonFolderLink_->setToolTip(LessonFolder());

  okButton_ = new QPushButton(tr("OK"), this);
  okButton_->setObjectName(QLatin1String(control::about::Ok));
  MakeOkButton(okButton_);
  okButton_->setDefault(true);
  okButton_->setMinimumWidth(90);
  // With focus on the default OK button, Enter closes the box at once.
  okButton_->setFocus();  // Enter closes the box; Tab leads to the links

  auto* texts = new QVBoxLayout;
  texts->setSpacing(3);
  texts->addWidget(productName_);
  texts->addWidget(version_);
  texts->addWidget(authors_);
  texts->addSpacing(8);
  texts->addWidget(webLink_);
  auto* panelLayout = new QHBoxLayout(panel_);
  panelLayout->setContentsMargins(12, 12, 12, 12);
  panelLayout->setSpacing(14);
  panelLayout->addWidget(programIcon_, 0, Qt::AlignTop);
  panelLayout->addLayout(texts, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 14, 14, 12);
  layout->addWidget(panel_);
  layout->addSpacing(6);
  layout->addWidget(moreSoftwareLink_);
  layout->addSpacing(6);
  layout->addWidget(lessonFolderLink_);
  layout->addStretch(1);
  layout->addWidget(okButton_, 0, Qt::AlignHCenter);

  connect(webLink_, &QLabel::linkActivated, this, &AboutBox::openWebsite);
  connect(moreSoftwareLink_, &QLabel::linkActivated, this, &AboutBox::openMoreSoftware);
  connect(lessonFolderLink_, &QLabel::linkActivated, this, &AboutBox::openLessonFolder);
  connect(okButton_, &QPushButton::clicked, this, &AboutBox::acknowledge);

  // Sizes the dialog to 500×285 by way of FitOnScreen.
  FitOnScreen(this, QString(), QSize(500, 285));
}

// Only non-spontaneous shows, those that come from show() or exec() in the program, refresh the
// version. Shows sent by the window system, such as restoring from minimised, do not.
void AboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) prepareToShow();
}

void AboutBox::prepareToShow() { version_->setText(tr("Version %1").arg(QLatin1String(ProgramVersion))); }

// The href argument is ignored; the address always comes from config::MakerWebsite.
void AboutBox::openWebsite(const QString&) {
  platform::OpenWithDesktop(QString::fromLatin1(config::MakerWebsite));
}

void AboutBox::openMoreSoftware(const QString&) {
  platform::OpenWithDesktop(QString::fromLatin1(config::MoreSoftwareWebsite));
}

// Opens the same LessonFolder() path that the label shows, whole, not elided.
void AboutBox::openLessonFolder(const QString&) { platform::OpenWithDesktop(LessonFolder()); }

void AboutBox::acknowledge() { done(platform::ModalOk); }
