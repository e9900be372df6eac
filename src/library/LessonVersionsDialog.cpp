/*
 * Lists the saved earlier versions of one lesson, previews the chosen version's play-list, and
 * restores it after asking. fillList reads versions_ from the store and builds one row per
 * version, each row keeping its index into versions_. highlighted maps the current row back to its
 * version, and both showPreview and restoreVersion go through it. A restore that changes the
 * lesson sets lessonsChanged_ and refills the list. The Close button and Escape both end the
 * dialog with ModalCancel.
 */
#include "LessonVersionsDialog.h"
#include "ControlNames.h"

#include "DialogLook.h"
#include "Keyboard.h"
#include "MessageBox.h"
#include "WindowFit.h"
#include "platform.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

namespace {
// The column order matches the header labels set in the constructor.
enum Column { SavedColumn, ComputerColumn, EntriesColumn };

QString computerText(const LessonVersion& version) {
  // Uses the dialog class's tr, so these texts share its translation context.
  return version.computer.isEmpty() ? LessonVersionsDialog::tr("not recorded") : version.computer;
}

QString entriesText(int entries) {
  // A negative entry count marks a version that could not be read.
  if (entries < 0) return QStringLiteral("damaged");
  return entries == 1 ? LessonVersionsDialog::tr("1 entry")
                      : LessonVersionsDialog::tr("%1 entries").arg(entries);
}

// "saved on <time> on <computer>", as the questions and answers name a version.
QString versionText(const LessonVersion& version) {
  // For example, "saved on <local date and time> on <computer>"; the computer part is left out
  // when it was not recorded.
  QString text = LessonVersionsDialog::tr("saved on %1").arg(VersionTimeText(version.saved));
  if (!version.computer.isEmpty()) text += LessonVersionsDialog::tr(" on %1").arg(version.computer);
  return text;
}
}  // namespace

QString VersionTimeText(const QDateTime& savedUtc) {
  // The saved time is held in UTC and shown in local time, with the locale's short date and long
  // time.
  const QDateTime local = savedUtc.toLocalTime();
  const QLocale locale;
  return locale.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
         locale.toString(local.time(), QLocale::LongFormat);
}

LessonVersionsDialog::LessonVersionsDialog(LessonNumber number, const QString& name, QWidget* parent)
    : QDialog(parent), number_(number), name_(name) {
  setObjectName(QLatin1String(control::versions::Dialog));
  setWindowTitle(tr("Earlier versions"));
  SetBackground(this, Qt::white);

  // The number and name are fixed at construction and stay the same after a restore.
  heading_ = new QLabel(tr("Earlier versions of lesson %1, \"%2\":").arg(number).arg(name), this);
  heading_->setObjectName(QLatin1String(control::versions::Heading));
  heading_->setWordWrap(true);
  SetBold(heading_);

  versionsList_ = new QTreeWidget(this);
  versionsList_->setObjectName(QLatin1String(control::versions::List));
  versionsList_->setHeaderLabels({tr("Saved"), tr("Computer"), tr("Entries")});
  versionsList_->setRootIsDecorated(false);
  versionsList_->setAllColumnsShowFocus(true);
  versionsList_->header()->setSectionResizeMode(SavedColumn, QHeaderView::ResizeToContents);
  versionsList_->header()->setSectionResizeMode(ComputerColumn, QHeaderView::Stretch);
  versionsList_->header()->setSectionResizeMode(EntriesColumn, QHeaderView::ResizeToContents);
  // Only the Computer column stretches; the other two keep the width of their contents.
  versionsList_->header()->setStretchLastSection(false);

  noVersions_ = new QLabel(
      tr("This lesson has no earlier versions yet.\n\nOrvane keeps the lesson as it was each time a "
         "save changes it, so there will be one after its next change."),
      this);
  noVersions_->setObjectName(QLatin1String(control::versions::NoVersions));
  noVersions_->setWordWrap(true);
  noVersions_->setAlignment(Qt::AlignTop | Qt::AlignLeft);

  previewCaption_ = new QLabel(this);
  previewCaption_->setObjectName(QLatin1String(control::versions::PreviewCaption));
  previewCaption_->setWordWrap(true);
  versionPreview_ = new QListWidget(this);
  versionPreview_->setObjectName(QLatin1String(control::versions::Preview));
  // The preview only shows entries: it takes no selection and no focus, so Tab goes list, Restore,
  // Close.
  versionPreview_->setSelectionMode(QAbstractItemView::NoSelection);
  versionPreview_->setFocusPolicy(Qt::NoFocus);

  restoreButton_ = new QPushButton(tr("Restore"), this);
  restoreButton_->setObjectName(QLatin1String(control::versions::Restore));
  restoreButton_->setToolTip(
      tr("Make the lesson as this version is; the lesson as it is now is kept as a version first"));
  closeButton_ = new QPushButton(tr("Close"), this);
  closeButton_->setObjectName(QLatin1String(control::versions::Close));
  // No button is auto-default, so Enter in the list presses neither one; PressOnEnter makes a
  // focused button act on Enter.
  for (QPushButton* button : {restoreButton_, closeButton_}) {
    button->setAutoDefault(false);
    button->setMinimumWidth(90);
    PressOnEnter(button);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(restoreButton_);
  buttons->addWidget(closeButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading_);
  // The list and the "no versions" label share the same place with stretch 3; fillList shows only
  // one of them.
  layout->addWidget(versionsList_, 3);
  layout->addWidget(noVersions_, 3);
  layout->addWidget(previewCaption_);
  layout->addWidget(versionPreview_, 4);
  layout->addLayout(buttons);
  SetTabOrder({versionsList_, restoreButton_, closeButton_});

  // currentItemChanged sends two items that showPreview ignores; it reads the highlight itself.
  connect(versionsList_, &QTreeWidget::currentItemChanged, this, &LessonVersionsDialog::showPreview);
  connect(restoreButton_, &QPushButton::clicked, this, &LessonVersionsDialog::restoreVersion);
  connect(closeButton_, &QPushButton::clicked, this, &LessonVersionsDialog::reject);
  FitOnScreen(this, QStringLiteral("LessonVersions"), QSize(560, 480));
  // The list is read once here and again only after a restore, so versions saved meanwhile
  // elsewhere appear only then.
  fillList();
}

void LessonVersionsDialog::fillList() {
  // Each row stores its index i in versions_ under Qt::UserRole, which highlighted reads back.
  versions_ = ListLessonVersions(number_);
  versionsList_->clear();
  for (qsizetype i = 0; i < versions_.size(); ++i) {
    const LessonVersion& version = versions_[i];
    auto* row = new QTreeWidgetItem(
        {VersionTimeText(version.saved), computerText(version), entriesText(version.entries)});
    row->setData(SavedColumn, Qt::UserRole, int(i));
    row->setTextAlignment(EntriesColumn, Qt::AlignRight | Qt::AlignVCenter);
    if (version.computer.isEmpty())
      row->setToolTip(ComputerColumn,
                      tr("Saved by an older Orvane or another program, which does not say where"));
    versionsList_->addTopLevelItem(row);
  }
  const bool any = !versions_.isEmpty();
  versionsList_->setVisible(any);
  noVersions_->setVisible(!any);
  previewCaption_->setVisible(any);
  versionPreview_->setVisible(any);
  if (any) {
    // With versions, the first row is highlighted and focused; without any, focus goes to Close.
    versionsList_->setCurrentItem(versionsList_->topLevelItem(0));
    versionsList_->setFocus();
  } else {
    closeButton_->setFocus();
  }
  // Called directly so the preview and the Restore button match the list, whether or not
  // currentItemChanged fired.
  showPreview();
}

const LessonVersion* LessonVersionsDialog::highlighted() const {
  const QTreeWidgetItem* row = versionsList_->currentItem();
  if (!row) return nullptr;
  const int index = row->data(SavedColumn, Qt::UserRole).toInt();
  // The index is checked against versions_, so a row that no longer matches the list gives null.
  return index >= 0 && index < versions_.size() ? &versions_[index] : nullptr;
}

void LessonVersionsDialog::showPreview() {
  versionPreview_->clear();
  const LessonVersion* version = highlighted();
  // The version's file is read every time the highlight moves, and Restore is enabled only when it
  // reads.
  const std::optional<Lesson> lesson = version ? ReadLessonVersion(version->path) : std::nullopt;
  const bool readable = lesson.has_value();
  restoreButton_->setEnabled(readable);
  if (!version) {
    previewCaption_->clear();
    return;
  }
  if (!readable) {
    previewCaption_->setText(
        tr("This version is damaged or no longer there: it cannot be shown or "
           "restored."));
    return;
  }
  previewCaption_->setText(
      tr("Its play-list (\"%1\", %2):").arg(lesson->name, entriesText(int(lesson->entries.size()))));
  for (qsizetype i = 0; i < lesson->entries.size(); ++i)
    versionPreview_->addItem(QStringLiteral("%1. %2").arg(i + 1).arg(lesson->entries[i].title));
}

void LessonVersionsDialog::restoreVersion() {
  const LessonVersion* chosen = highlighted();
  // The enabled check keeps an unreadable version from being restored even when this slot is
  // reached another way.
  if (!chosen || !restoreButton_->isEnabled()) return;
  // Copied before asking because fillList replaces versions_, which would leave `chosen` pointing
  // into the old list while versionText still needs it.
  const LessonVersion version = *chosen;
  if (!AskYesNo(this, tr("Restore this version?"),
                tr("Restore lesson %1, \"%2\", as it was %3?\n\nThe lesson as it is now is kept "
                   "as an earlier version first, so you can go back to it.")
                    .arg(number_)
                    .arg(name_, versionText(version)),
                platform::Answer::Yes))
    return;
  const RestoreOutcome outcome = RestoreLessonVersion(number_, version.path);
  // Slot 0 means the restore failed. The list is refilled anyway, so it shows what the store now
  // holds.
  if (outcome.slot == 0) {
    Warn(this, tr("Not restored"),
         tr("Lesson %1 was NOT restored: it is as it was.\n\n%2").arg(number_).arg(outcome.problem));
    fillList();
    return;
  }
  // Nothing was written, so lessonsChanged_ stays as it was and the list is not refilled.
  if (outcome.unchanged) {
    Inform(this, tr("Nothing to restore"),
           tr("Lesson %1 is already exactly as this version: there was nothing to restore.").arg(number_));
    return;
  }
  // Records that a lesson in the library changed during this dialog.
  lessonsChanged_ = true;
  fillList();
  // A slot equal to number_ means the version replaced the lesson in place. Any other slot means
  // both were kept: with number_ 3 and slot 7, the version is now lesson 7 and lesson 3 stays as
  // the other computer saved it.
  if (outcome.slot == number_)
    Inform(this, tr("Version restored"),
           tr("Lesson %1 is now as it was %2.\n\nThe lesson as it was until now is the newest "
              "of its earlier versions.")
               .arg(number_)
               .arg(versionText(version)));
  else
    Inform(this, tr("Version restored as lesson %1").arg(outcome.slot),
           tr("Another computer had saved lesson %1 meanwhile, and both were kept: the version "
              "%2 is now lesson %3, and lesson %1 stays as the other computer saved it.")
               .arg(number_)
               .arg(versionText(version))
               .arg(outcome.slot));
}

// The Close button is connected here, and Escape and the close box also arrive here, so all of
// them end with ModalCancel.
void LessonVersionsDialog::reject() { done(platform::ModalCancel); }
