#include "FilePreview.h"

#include "Artwork.h"
#include "Colours.h"
#include "MessageBox.h"
#include "platform.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>

namespace {
constexpr const char* IconNames[KindIconCount] = {"ImageGeneral", "ImageAcrobat", "ImageExcel",
                                                  "ImageWord",    "ImagePower",   "ImageHTML"};
constexpr const char* IconArt[KindIconCount] = {"general", "acrobat", "excel", "word", "power", "html"};
constexpr const char* IconShows[KindIconCount] = {"General document",         "PDF document", "Spreadsheet",
                                                  "Word-processing document", "Presentation", "Web page"};
constexpr int IconSize = 128;
constexpr int FrameBorder = 2;
}  // namespace

FilePreview::FilePreview(QWidget* screen, const PreviewSetting& setting) : setting_(setting) {
  PanelFILE = new QFrame(screen);
  PanelFILE->setObjectName(QStringLiteral("PanelFILE"));
  PanelFILE->hide();

  Panel3 = new QLabel(QStringLiteral("(This file is not a picture)"), PanelFILE);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel3->setLineWidth(FrameBorder);
  Panel3->setAlignment(Qt::AlignCenter);
  Panel3->resize(setting.pictureSize + QSize(2 * FrameBorder, 2 * FrameBorder));

  AdvOfficeImage1 = new QLabel(Panel3);
  AdvOfficeImage1->setObjectName(QStringLiteral("AdvOfficeImage1"));
  AdvOfficeImage1->setAccessibleName(QStringLiteral("Picture preview"));
  AdvOfficeImage1->setAlignment(Qt::AlignCenter);
  AdvOfficeImage1->setGeometry(QRect(QPoint(FrameBorder, FrameBorder), setting.pictureSize));

  QWidget* iconParent = setting.iconsOnPanel ? static_cast<QWidget*>(PanelFILE) : screen;
  for (int kind = 0; kind < KindIconCount; ++kind) {
    auto* icon = new ArtLabel(QStringLiteral("kind-%1").arg(QLatin1String(IconArt[kind])), iconParent);
    icon->setObjectName(QLatin1String(IconNames[kind]));
    icon->setAccessibleName(QLatin1String(IconShows[kind]));
    icon->resize(IconSize, IconSize);
    icon->hide();
    KindIcons[kind] = icon;
  }
}

void FilePreview::PlaceKindIcons(QPoint topLeft) {
  for (QLabel* icon : KindIcons) icon->move(topLeft);
}

void FilePreview::ShowKindIcon(FileKind kind) {
  for (int k = 0; k < KindIconCount; ++k) KindIcons[k]->setVisible(k == kind);
}

void FilePreview::setPictureAreaVisible(bool visible) {
  if (setting_.panelIsPictureArea) {
    PanelFILE->setVisible(visible);
  } else {
    AdvOfficeImage1->setVisible(visible);
    Panel3->setVisible(visible);
  }
}

bool FilePreview::ClassifyAndPreview(const QString& path, bool preview) {
  const QString extension = ExtensionOf(path);
  ShowKindIcon(NoKind);
  setPictureAreaVisible(true);

  bool isPicture = false;
  if (IsPictureExtension(extension)) {
    if (!preview) {
      isPicture = true;
    } else if (CheckFileExists(path, false)) {
      if (path != PreviewedPath) {
        PreviewedPath = path;
        loadPicture(path);
      }
      isPicture = true;
    }
  }

  if (!isPicture) {
    const FileKind kind =
        setting_.webAddressesAsHtml && IsWebAddress(path) ? HTML : DocumentKindOf(extension);
    ShowKindIcon(kind);
    setPictureAreaVisible(false);
  }

  if (preview) {
    AdvOfficeImage1->setVisible(isPicture);
    Panel3->setText(QString());
  }
  return isPicture;
}

void FilePreview::loadPicture(const QString& path) {
  const QSize box = setting_.pictureSize;
  QImageReader reader(path);
  reader.setAutoTransform(true);
  // Large photographs are decoded at the size shown, not at full size. A picture of few colours
  // (one bit a pixel, or a palette) is read whole: scaled as it is stored, its palette is lost.
  const QImage::Format stored = reader.imageFormat();
  const bool fewColours =
      stored == QImage::Format_Mono || stored == QImage::Format_MonoLSB || stored == QImage::Format_Indexed8;
  if (!fewColours && reader.size().isValid())
    reader.setScaledSize(reader.size().scaled(box, Qt::KeepAspectRatio));
  QImage image = reader.read();
  if (!image.isNull() && image.depth() < 32)
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (image.isNull()) {
    AdvOfficeImage1->clear();
    ShowMessageBox(MessageOwner(), reader.errorString(), QStringLiteral("Picture not shown"),
                   platform::ButtonsOk, platform::KindPlain, platform::ModalOk);
    return;
  }
  // A rotated photograph, or a format that gives no size beforehand, is fitted afterwards.
  const QSize fitted = image.size().scaled(box, Qt::KeepAspectRatio);
  if (image.size() != fitted) image = image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  AdvOfficeImage1->setPixmap(QPixmap::fromImage(image));
}

void FilePreview::Clear() {
  PanelFILE->hide();
  ShowKindIcon(NoKind);
  PreviewedPath.clear();
}

void FilePreview::ShowFileDetails(const QString& file, const FileDetailLabels& labels) {
  if (!CheckFileExists(file, false)) return;
  QFile reading(file);
  const qint64 size = reading.open(QIODevice::ReadOnly) ? reading.size() : 0;
  labels.LabelSIZE->setText(FileSizeText(size));
  labels.LabelTYPE->setText(QMimeDatabase().mimeTypeForFile(file).comment());
  labels.LabelMOD->setText(DateTimeText(QFileInfo(file).lastModified()));
  // The notes are the legal notice and the company name of the file's version information. Qt reads
  // no version information and documents and pictures carry none: both texts are empty.
  labels.LabelCOPY->setText(QStringLiteral("\n"));
  PlayAlert();
  PanelFILE->show();
}

bool CheckFileExists(const QString& path, bool report) {
  if (QFileInfo(path).isFile()) return true;
  if (report) {
    PlayAlert();
    ShowMessageBox(
        MessageOwner(),
        QStringLiteral("Sorry, but the file '") + path +
            QStringLiteral("' cannot be found.\n\nIt may have been moved or deleted or renamed, since you "
                           "pre-loaded this lesson .. or you may now be on a different computer ?"),
        QStringLiteral("File not found"), platform::ButtonsOk, platform::KindPlain, platform::ModalOk);
  }
  return false;
}
