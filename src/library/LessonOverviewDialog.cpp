/*
 * Shows a lesson's name, category and colour for the teacher to edit, and hands them back through
 * answer(). The constructor only builds and lays out the widgets. Each show asked for by the
 * program fills the colour list, reads the library for the categories in use, and loads answer_
 * into the fields, so the fields start from the LessonOverview given at construction. Picking a
 * colour writes answer_.colour at once and recolours the name and category text. OK checks that
 * both texts fit their stored fields before writing them into answer_ and closing with
 * platform::ModalOk. Cancel, Escape and the close box close with platform::ModalCancel, with
 * answer_ holding whatever colour was last picked.
 */
#include "LessonOverviewDialog.h"
#include "ControlNames.h"

#include "Colours.h"
#include "DialogLook.h"
#include "HtmlComboBox.h"
#include "Keyboard.h"
#include "LessonFields.h"
#include "LessonStore.h"
#include "LibraryReading.h"
#include "MessageBox.h"
#include "WindowFit.h"
#include "platform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// These limit only how many characters the edit lines accept. The stored room is checked
// separately in confirm through FitsField, because a letter outside Western European alphabets
// takes more than one place there.
constexpr int NameLength = 100, CategoryLength = 40;

// Shared by the name line and the category box.
QFont tahomaBold() {
  QFont font(QStringLiteral("Tahoma"), 9);
  font.setBold(true);
  return font;
}

}  // namespace

LessonOverviewDialog::LessonOverviewDialog(QWidget* parent, const LessonOverview& initial)
    : QDialog(parent), answer_(initial) {
  setObjectName(QLatin1String(control::overview::Dialog));
  setWindowTitle(tr("Lesson Overview"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  SetBackground(this, QColor(0xF0, 0xF0, 0xF0));

  instruction_ = new QLabel(tr("Enter a name for this lesson (and, optionally, place it in a 'Category' "
                               "and/or give it your own 'Colour')."),
                            this);
  instruction_->setObjectName(QLatin1String(control::overview::Instruction));
  instruction_->setWordWrap(true);
  nameLabel_ = new QLabel(tr("Lesson name:"), this);
  nameLabel_->setObjectName(QLatin1String(control::overview::NameLabel));
  nameEdit_ = new QLineEdit(this);
  nameEdit_->setObjectName(QLatin1String(control::overview::Name));
  nameEdit_->setMaxLength(NameLength);
  nameEdit_->setFont(tahomaBold());
  nameEdit_->setAccessibleName(tr("Lesson name"));

  categoryLabel_ = new QLabel(tr("Category:   (OPTIONAL)"), this);
  categoryLabel_->setObjectName(QLatin1String(control::overview::CategoryLabel));
  categoryBox_ = new QComboBox(this);
  categoryBox_->setObjectName(QLatin1String(control::overview::Category));
  // With an editable box and NoInsert, the teacher can type a category that is not in the list,
  // and typing it does not add it to the list; confirm reads the typed text through currentText.
  categoryBox_->setEditable(true);
  categoryBox_->setInsertPolicy(QComboBox::NoInsert);
  // lineEdit() exists only once the box is editable, so this line must come after
  // setEditable(true).
  categoryBox_->lineEdit()->setMaxLength(CategoryLength);
  categoryBox_->setFont(tahomaBold());
  categoryBox_->setMaxVisibleItems(12);
  categoryBox_->setAccessibleName(tr("Category"));
  categoryHint_ = new QLabel(tr("Pick from the drop-down list - or type a new category"), this);
  categoryHint_->setObjectName(QLatin1String(control::overview::CategoryHint));
  QFont small = categoryHint_->font();
  // The hint is drawn at 90% of the label's own point size, for example 8.1 points from a 9-point
  // font.
  small.setPointSizeF(small.pointSizeF() * 0.9);
  categoryHint_->setFont(small);
  SetTextColour(categoryHint_, QColor(0x50, 0x50, 0x50));

  colourLabel_ = new QLabel(tr("Colour:   (OPTIONAL)"), this);
  colourLabel_->setObjectName(QLatin1String(control::overview::ColourLabel));
  colourBox_ = new HtmlComboBox(this);
  colourBox_->setObjectName(QLatin1String(control::overview::Colour));
  colourBox_->setMaxVisibleItems(LessonColourCount);
  colourBox_->setAccessibleName(tr("Colour"));

  okButton_ = new QPushButton(tr("OK"), this);
  okButton_->setObjectName(QLatin1String(control::overview::Ok));
  MakeOkButton(okButton_);
  // As the default button, OK is pressed by Enter in the name or category field.
  okButton_->setDefault(true);
  cancelButton_ = new QPushButton(tr("Cancel"), this);
  cancelButton_->setObjectName(QLatin1String(control::overview::Cancel));
  cancelButton_->setAutoDefault(false);
  PressOnEnter(cancelButton_);  // OK stays the default button, but a focused Cancel is Cancel
  for (QPushButton* button : {okButton_, cancelButton_}) button->setMinimumWidth(90);

  auto* choices = new QGridLayout;
  choices->setHorizontalSpacing(16);
  choices->addWidget(categoryLabel_, 0, 0);
  choices->addWidget(categoryBox_, 1, 0);
  choices->addWidget(categoryHint_, 2, 0);
  choices->addWidget(colourLabel_, 0, 1);
  choices->addWidget(colourBox_, 1, 1);
  // The category column gets 3 parts of the spare width and the colour column 2, so on 500 pixels
  // the category side is the wider one.
  choices->setColumnStretch(0, 3);
  choices->setColumnStretch(1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 14, 16, 14);
  layout->addWidget(instruction_);
  layout->addSpacing(8);
  layout->addWidget(nameLabel_);
  layout->addWidget(nameEdit_);
  layout->addSpacing(8);
  layout->addLayout(choices);
  layout->addStretch(1);
  layout->addLayout(buttons);
  // Tab goes name, category, colour, OK, Cancel, whatever order the layout placed them in.
  setTabOrder(nameEdit_, categoryBox_);
  setTabOrder(categoryBox_, colourBox_);
  setTabOrder(colourBox_, okButton_);
  setTabOrder(okButton_, cancelButton_);

  // Only the teacher's picks reach showColour, because prepareToShow blocks the box's signals
  // while it fills and sets it.
  connect(colourBox_, &QComboBox::currentIndexChanged, this, &LessonOverviewDialog::showColour);
  connect(okButton_, &QPushButton::clicked, this, &LessonOverviewDialog::confirm);
  connect(cancelButton_, &QPushButton::clicked, this, &LessonOverviewDialog::cancel);

  FitOnScreen(this, QString(), QSize(500, 245));
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. Only a show the program asks for, such as exec(), refills the fields, so a restored
// window keeps what the teacher typed.
void LessonOverviewDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) prepareToShow();
}

void LessonOverviewDialog::prepareToShow() {
  {
    // Choices made here are not the teacher's: they must not reach showColour.
    const QSignalBlocker blocker(colourBox_);
    // The list is cleared before it is refilled, so showing the dialog again does not double it.
    colourBox_->clear();
    for (const LessonColour& colour : LessonColours) {
      // Each colour name is translated in the "Colours" context when the box is filled, not when
      // the dialog is built.
      const QString name = QCoreApplication::translate("Colours", colour.name);
      colourBox_->addItem(
          QStringLiteral("<FONT color=\"%1\">%2</FONT>").arg(ColourToHtml(colour.colour), name));
      // A screen reader says the colour's name, not the markup that draws it.
      colourBox_->setItemData(colourBox_->count() - 1, name, Qt::AccessibleTextRole);
    }
    // The box starts at the first colour; answer_.colour is applied further down.
    colourBox_->setCurrentIndex(0);
  }
  // The categories in use, to choose from.
  QList<LibraryRow> rows = ReadLibraryShowingProgress(this);
  SortLibraryRows(rows);
  categoryBox_->clear();
  categoryBox_->addItems(CollectCategories(rows));
  // An index of -1 leaves no category chosen, so the edit text set below is what shows, not the
  // first category in the list.
  categoryBox_->setCurrentIndex(-1);

  nameEdit_->setText(answer_.name);
  // setEditText shows answer_.category even when it is not in the list. A lesson without a
  // category has " ", so the line then shows one space.
  categoryBox_->setEditText(answer_.category);
  {
    const QSignalBlocker blocker(colourBox_);
    // The signals are blocked again so loading the colour does not go through showColour;
    // applyLessonColour is called directly instead.
    colourBox_->setCurrentIndex(answer_.colour);
  }
  applyLessonColour();
  nameEdit_->setFocus();
}

// Any index outside 0 to LessonColourCount-1, such as -1 for an empty box, is taken as colour 0.
void LessonOverviewDialog::showColour(int index) {
  answer_.colour = index >= 0 && index < LessonColourCount ? index : 0;
  applyLessonColour();
}

// Sets both the Text and ButtonText roles. The category box's own line edit is recoloured besides
// the box itself, so both the typed text and the box show the lesson's colour.
void LessonOverviewDialog::applyLessonColour() {
  const QColor colour = LessonColourOf(answer_.colour);
  for (QWidget* field : {static_cast<QWidget*>(nameEdit_), static_cast<QWidget*>(categoryBox_),
                         static_cast<QWidget*>(categoryBox_->lineEdit())}) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    field->setPalette(palette);
  }
}

// Returns true when it refuses. The warning fills %1 with the field's room and %2 with the room
// the text takes; it goes to MessageOwner() rather than to this dialog. Focus then returns to the
// field, ready for shortening.
bool LessonOverviewDialog::refuseTooLong(const QString& text, LessonField kind, QWidget* field,
                                         const QString& title, const QString& why) {
  if (FitsField(kind, text)) return false;
  Warn(MessageOwner(), title, QString(why).arg(FieldRoom(kind)).arg(RoomTaken(text)));
  field->setFocus();
  return true;
}

// The name is checked first, so when both texts are too long only the name is refused; the
// category is checked on the next OK.
void LessonOverviewDialog::confirm() {
  const QString name = nameEdit_->text();
  // For an editable box, currentText is the edit text, so a typed category counts as well as one
  // picked from the list.
  const QString category = categoryBox_->currentText();
  if (refuseTooLong(name, LessonField::Name, nameEdit_, tr("Name too long"),
                    tr("A lesson's name has room for %1 letters of Western European alphabets; a letter "
                       "of another alphabet takes two to four of these places. This name takes %2.\n\n"
                       "Please shorten the name, then click OK again.")))
    return;
  if (refuseTooLong(category, LessonField::Category, categoryBox_, tr("Category too long"),
                    tr("A lesson's category has room for %1 letters of Western European alphabets; a "
                       "letter of another alphabet takes two to four of these places. This category "
                       "takes %2.\n\nPlease shorten the category, then click OK again.")))
    return;

  // An empty name is not refused here; AskLessonOverview treats an empty name as no answer. An
  // empty category is stored as " ", the value meaning no category.
  answer_.name = name;
  answer_.category = category.isEmpty() ? QStringLiteral(" ") : category;
  const int index = colourBox_->currentIndex();
  // The colour is read back from the box, with the same clamp as showColour, rather than relying
  // on the last showColour call.
  answer_.colour = index >= 0 && index < LessonColourCount ? index : 0;
  // exec() returns this result, which AskLessonOverview compares with platform::ModalCancel.
  done(platform::ModalOk);
}

// Cancel and reject both close with platform::ModalCancel and leave the name and category in
// answer_ untouched.
void LessonOverviewDialog::cancel() { done(platform::ModalCancel); }

// The close box and Escape are Cancel.
void LessonOverviewDialog::reject() { done(platform::ModalCancel); }
