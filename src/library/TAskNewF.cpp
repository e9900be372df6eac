/*
 * Asks for a lesson's name, optional category and optional colour, either for a new lesson or,
 * with EditExisting set to 1, for the current one. Each show rebuilds the colour list, reads the
 * library to gather the categories in use, and fills the fields from the shared dialog values
 * DialogText4, DialogText3 and DialogColour, which for an existing lesson come from its header. OK
 * refuses text that cannot be stored as one byte per character. It then writes the answers back to
 * those shared values and, for a non-empty name, into CurrentLesson's header. The chosen colour
 * tints the name and category text through ApplyLessonColour.
 */
#include "TAskNewF.h"

#include "Colours.h"
#include "DialogLook.h"
#include "Globalsdef.h"
#include "HtmlComboBox.h"
#include "Keyboard.h"
#include "LessonText.h"
#include "LibraryReading.h"
#include "MessageBox.h"
#include "Rwfilesdef.h"
#include "platform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// These are the most characters the name line and the category's edit line accept.
constexpr int NameLength = 100, CategoryLength = 40;

QFont tahomaBold() {
  QFont font(QStringLiteral("Tahoma"), 9);
  font.setBold(true);
  return font;
}

// The first character that cannot be stored as one byte, a surrogate pair kept whole.
QString firstUnstorable(const QString& text) {
  const qsizetype i = FirstUnstorable(text);
  if (i < 0) return QString();
  // An index from FirstUnstorable below zero means every character fits. A high surrogate followed
  // by its partner is returned as two units, so a character outside the basic plane shows whole in
  // the warning rather than as half a pair.
  return text.mid(i, text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1);
}
}  // namespace

TAskNewF::TAskNewF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TAskNewF"));
  setWindowTitle(QStringLiteral("Lesson Overview"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  SetBackground(this, QColor(0xF0, 0xF0, 0xF0));

  Label1 =
      new QLabel(QStringLiteral("Enter a name for this lesson (and, optionally, place it in a 'Category' "
                                "and/or give it your own 'Colour')."),
                 this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label2 = new QLabel(QStringLiteral("Lesson name:"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  MaskEdit1 = new QLineEdit(this);
  MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
  MaskEdit1->setMaxLength(NameLength);
  MaskEdit1->setFont(tahomaBold());
  MaskEdit1->setAccessibleName(QStringLiteral("Lesson name"));

  Label3 = new QLabel(QStringLiteral("Category:   (OPTIONAL)"), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  ComboCat = new QComboBox(this);
  ComboCat->setObjectName(QStringLiteral("ComboCat"));
  ComboCat->setEditable(true);
  // With NoInsert, a typed category stays in the edit text and is read back with currentText(); it
  // is never added to the list.
  ComboCat->setInsertPolicy(QComboBox::NoInsert);
  ComboCat->lineEdit()->setMaxLength(CategoryLength);
  ComboCat->setFont(tahomaBold());
  ComboCat->setMaxVisibleItems(12);
  ComboCat->setAccessibleName(QStringLiteral("Category"));
  Label4 = new QLabel(QStringLiteral("Pick from the drop-down list - or type a new category"), this);
  Label4->setObjectName(QStringLiteral("Label4"));
  QFont small = Label4->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  Label4->setFont(small);
  SetTextColour(Label4, QColor(0x50, 0x50, 0x50));

  Label5 = new QLabel(QStringLiteral("Colour:   (OPTIONAL)"), this);
  Label5->setObjectName(QStringLiteral("Label5"));
  HTMLCombo1 = new HtmlComboBox(this);
  HTMLCombo1->setObjectName(QStringLiteral("HTMLCombo1"));
  // The list has one row per lesson colour, so it shows whole without scrolling.
  HTMLCombo1->setMaxVisibleItems(LessonColourCount);
  HTMLCombo1->setAccessibleName(QStringLiteral("Colour"));

  AdvToolButton2 = new QPushButton(QStringLiteral("OK"), this);
  AdvToolButton2->setObjectName(QStringLiteral("AdvToolButton2"));
  MakeOkButton(AdvToolButton2);
  AdvToolButton2->setDefault(true);
  AdvToolButton11 = new QPushButton(QStringLiteral("Cancel"), this);
  AdvToolButton11->setObjectName(QStringLiteral("AdvToolButton11"));
  AdvToolButton11->setAutoDefault(false);
  PressOnEnter(AdvToolButton11);  // OK stays the default button, but a focused Cancel is Cancel
  for (QPushButton* button : {AdvToolButton2, AdvToolButton11}) button->setMinimumWidth(90);

  auto* choices = new QGridLayout;
  choices->setHorizontalSpacing(16);
  choices->addWidget(Label3, 0, 0);
  choices->addWidget(ComboCat, 1, 0);
  choices->addWidget(Label4, 2, 0);
  choices->addWidget(Label5, 0, 1);
  choices->addWidget(HTMLCombo1, 1, 1);
  choices->setColumnStretch(0, 3);
  choices->setColumnStretch(1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(AdvToolButton2);
  buttons->addWidget(AdvToolButton11);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 14, 16, 14);
  layout->addWidget(Label1);
  layout->addSpacing(8);
  layout->addWidget(Label2);
  layout->addWidget(MaskEdit1);
  layout->addSpacing(8);
  layout->addLayout(choices);
  layout->addStretch(1);
  layout->addLayout(buttons);
  setTabOrder(MaskEdit1, ComboCat);
  setTabOrder(ComboCat, HTMLCombo1);
  setTabOrder(HTMLCombo1, AdvToolButton2);
  setTabOrder(AdvToolButton2, AdvToolButton11);

  connect(HTMLCombo1, &QComboBox::currentIndexChanged, this, &TAskNewF::HTMLCombo1Change);
  connect(AdvToolButton2, &QPushButton::clicked, this, &TAskNewF::AdvToolButton2Click);
  connect(AdvToolButton11, &QPushButton::clicked, this, &TAskNewF::AdvToolButton11Click);

  setFixedSize(500, 245);
  CentreOnScreen(this);
}

void TAskNewF::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TAskNewF::FormShow() {
  {
    // Choices made here are not the teacher's: they must not reach HTMLCombo1Change.
    const QSignalBlocker blocker(HTMLCombo1);
    // Unblocked, clear() and the first addItem would each report a new index, and HTMLCombo1Change
    // would reset DialogColour to 0 before it is used further down.
    HTMLCombo1->clear();
    for (const LessonColour& colour : LessonColours) {
      const QString name = QString::fromLatin1(colour.Name);
      HTMLCombo1->addItem(
          QStringLiteral("<FONT color=\"%1\">%2</FONT>").arg(ColourToHtml(colour.Colour), name));
      // A screen reader says the colour's name, not the markup that draws it.
      HTMLCombo1->setItemData(HTMLCombo1->count() - 1, name, Qt::AccessibleTextRole);
    }
    HTMLCombo1->setCurrentIndex(0);
  }
  {
    // The categories in use; the scan leaves the highest-numbered lesson in CurrentLesson.
    QList<LibraryRow> rows = ReadLibraryShowingProgress(this);
    // The rows are sorted before categories are collected; the category list below is then read
    // from CategoryList and CategoryCount.
    SortLibraryRows(rows);
    CollectCategories(rows);
  }
  if (EditExisting == 1) {
    // The lesson is read after the scan, which has left another lesson in CurrentLesson. Its
    // header fields are converted from their one-byte form into the dialog values. For a new
    // lesson, the values stay as the caller left them.
    ReadLesson(static_cast<uint16_t>(CurrentLessonNumber), true);
    DialogText4 = FromAnsi(CurrentLesson.header.Name);
    DialogText3 = FromAnsi(CurrentLesson.header.Category);
    DialogColour = CurrentLesson.header.ColourIndex;
  }
  ComboCat->clear();
  for (int i = 0; i < CategoryCount; ++i) ComboCat->addItem(FromAnsi(CategoryList[i]));
  // No entry is chosen, so the edit text set below is shown as it is and not replaced by the first
  // category.
  ComboCat->setCurrentIndex(-1);

  MaskEdit1->setText(DialogText4);
  ComboCat->setEditText(DialogText3);
  {
    const QSignalBlocker blocker(HTMLCombo1);
    // The signal is blocked again, so HTMLCombo1Change does not run; ApplyLessonColour is called
    // by hand for the same effect.
    HTMLCombo1->setCurrentIndex(DialogColour);
  }
  ApplyLessonColour();
  MaskEdit1->setFocus();
}

void TAskNewF::HTMLCombo1Change(int index) {
  // Any index outside 0 to LessonColourCount - 1, such as the -1 a cleared list reports, becomes
  // colour 0.
  DialogColour = static_cast<int8_t>(index >= 0 && index < LessonColourCount ? index : 0);
  ApplyLessonColour();
}

void TAskNewF::ApplyLessonColour() {
  const QColor colour = LessonColourOf(DialogColour);
  // The editable combo's line edit has a palette of its own, so it is tinted as well as the combo.
  // Text colours typed text and ButtonText colours the combo's face.
  for (QWidget* field : {static_cast<QWidget*>(MaskEdit1), static_cast<QWidget*>(ComboCat),
                         static_cast<QWidget*>(ComboCat->lineEdit())}) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    field->setPalette(palette);
  }
}

bool TAskNewF::refuseUnstorable(const QString& text, QWidget* field, const QString& title,
                                const QString& what) {
  const QString character = firstUnstorable(text);
  // Empty means every character fits: nothing is refused, and false lets OK go on.
  if (character.isEmpty()) return false;
  Warn(MessageOwner(), title,
       QStringLiteral("Orvane cannot store the character '%1' in a lesson's %2.\n\n"
                      "Please type the %2 another way, then click OK again.")
           .arg(character, what));
  field->setFocus();
  return true;
}

void TAskNewF::AdvToolButton2Click() {
  const QString name = MaskEdit1->text();
  const QString category = ComboCat->currentText();
  // The name is checked before the category. Only one refusal is shown at a time, and the dialog
  // stays open.
  if (refuseUnstorable(name, MaskEdit1, QStringLiteral("Name not possible"), QStringLiteral("name"))) return;
  if (refuseUnstorable(category, ComboCat, QStringLiteral("Category not possible"),
                       QStringLiteral("category")))
    return;

  DialogText4 = name;
  // An empty category is stored as a single space.
  DialogText3 = category.isEmpty() ? QStringLiteral(" ") : category;
  const int index = HTMLCombo1->currentIndex();
  // The colour is read from the combo again instead of relying on DialogColour, with the same
  // fall-back to 0.
  DialogColour = static_cast<int8_t>(index >= 0 && index < LessonColourCount ? index : 0);
  // A blank name will be refused by AskLessonOverview: the header is left as it was.
  if (!DialogText4.isEmpty()) {
    LessonHeader& header = CurrentLesson.header;
    SetField(header.Name, DialogText4);
    SetField(header.Category, DialogText3);
    header.ColourIndex = DialogColour;
  }
  done(platform::ModalOk);
}

void TAskNewF::AdvToolButton11Click() { done(platform::ModalCancel); }

// The close box and Escape are Cancel.
void TAskNewF::reject() { done(platform::ModalCancel); }
