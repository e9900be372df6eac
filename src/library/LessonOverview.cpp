#include "TAskNewF.h"

#include "MessageBox.h"
#include "Globalsdef.h"

bool AskLessonOverview(int mode) {
  int result;
  {
    TAskNewF dialog;
    dialog.EditExisting = static_cast<uint8_t>(mode);
    result = dialog.exec();
  }
  // Exactly the empty text is refused: a name of spaces is a name.
  if (result != 2 && !DialogText4.isEmpty()) return true;
  if (mode == 0) ShowMessageBox(MessageOwner(), QStringLiteral("A new lesson has not been added."), QStringLiteral(" "),
                                "O", 'X', 1);
  return false;
}
