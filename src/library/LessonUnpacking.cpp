#include "LessonUnpacking.h"

#include "LessonText.h"
#include "MessageBox.h"
#include "PackingModule.h"
#include "Rwfilesdef.h"
#include "platform.h"

#include <QDir>

QString AskForPackedLesson(QWidget* owner) {
  return platform::chooseFiles(owner, QStringLiteral("Unpack a lesson"),
                               QStringLiteral("Packed Orvane lessons (*%1)").arg(PackageSuffix))
      .value(0);
}

UnpackResult UnpackLessonExplained(QWidget* owner, const QString& path) {
  UnpackResult unpacked;
  if (PackingModule* packing = Packing(&unpacked.problem)) unpacked = packing->unpack(path);
  if (unpacked.number == 0)
    ShowMessageBox(owner, unpacked.problem, QStringLiteral("Lesson not unpacked"), platform::ButtonsOk,
                   platform::KindError, platform::ModalOk);
  return unpacked;
}

void ShowLessonUnpacked(QWidget* owner, const UnpackResult& unpacked, const QString& next) {
  LessonHeader header{};
  ReadLessonHeader(uint16_t(unpacked.number), header);
  ShowMessageBox(owner,
                 QStringLiteral("The lesson '%1' is unpacked as lesson %2. Its files are in\n\n%3\n\n%4")
                     .arg(FieldText(header.Name))
                     .arg(unpacked.number)
                     .arg(QDir::toNativeSeparators(unpacked.folder), next),
                 QStringLiteral("Lesson unpacked"), platform::ButtonsOk, platform::KindInformation,
                 platform::ModalOk);
}
