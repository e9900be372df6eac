#include "FilePreview.h"
#include "ControlNames.h"

#include "Artwork.h"
#include "Colours.h"
#include "MessageBox.h"
#include "PreviewProcess.h"
#include "platform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTimer>

namespace {
namespace kind = control::playlist::kind;
constexpr const char* IconNames[KindIconCount] = {kind::General,  kind::Pdf,          kind::Spreadsheet,
                                                  kind::Document, kind::Presentation, kind::WebPage,
                                                  kind::Video,    kind::Audio};
constexpr const char* IconShows[KindIconCount] = {
    QT_TRANSLATE_NOOP("FilePreview", "General document"),
    QT_TRANSLATE_NOOP("FilePreview", "PDF document"),
    QT_TRANSLATE_NOOP("FilePreview", "Spreadsheet"),
    QT_TRANSLATE_NOOP("FilePreview", "Word-processing document"),
    QT_TRANSLATE_NOOP("FilePreview", "Presentation"),
    QT_TRANSLATE_NOOP("FilePreview", "Web page"),
    QT_TRANSLATE_NOOP("FilePreview", "Video"),
    QT_TRANSLATE_NOOP("FilePreview", "Sound recording")};
constexpr int IconSize = 128;
constexpr int FrameBorder = 2;
// A preview not ready by then is given up, and the helper reading it ended: some damaged PDF
// documents never finish inside Qt's PDF module.
constexpr int PreviewTimeLimit = 4000;
// A picture is read again for a frame of another size once the frame has kept its size this long,
// not at every step of the window being dragged larger.
constexpr int RefitDelay = 250;
}  // namespace

// Keeps the picture filling its frame as the frame's size changes, and has it read again at the new
// size.
class FilePreview::FrameWatch : public QObject {
 public:
  FrameWatch(FilePreview& preview) : QObject(preview.pictureFrame()), preview_(preview) {
    refit_.setSingleShot(true);
    refit_.setInterval(RefitDelay);
    connect(&refit_, &QTimer::timeout, this, [this] { preview_.readAgainForSize(); });
    preview.pictureFrame()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Resize) return false;
    const QRect inside = preview_.pictureFrame()->contentsRect();
    if (inside.size() == preview_.picture()->size()) return false;
    preview_.picture()->setGeometry(inside);
    refit_.start();
    return false;
  }

 private:
  FilePreview& preview_;
  QTimer refit_;
};

FilePreview::FilePreview(QWidget* screen, const PreviewSetting& setting) : setting_(setting) {
  filePanel_ = new QFrame(screen);
  filePanel_->setObjectName(QLatin1String(control::playlist::FilePanel));
  filePanel_->hide();

  pictureFrame_ =
      new QLabel(QCoreApplication::translate("FilePreview", "(This file is not a picture)"), filePanel_);
  pictureFrame_->setObjectName(QLatin1String(control::playlist::PicturePanel));
  pictureFrame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pictureFrame_->setLineWidth(FrameBorder);
  pictureFrame_->setAlignment(Qt::AlignCenter);
  pictureFrame_->resize(setting.pictureSize + QSize(2 * FrameBorder, 2 * FrameBorder));

  picture_ = new QLabel(pictureFrame_);
  picture_->setObjectName(QLatin1String(control::playlist::Picture));
  picture_->setAccessibleName(QCoreApplication::translate("FilePreview", "Picture preview"));
  picture_->setAlignment(Qt::AlignCenter);
  picture_->setGeometry(QRect(QPoint(FrameBorder, FrameBorder), setting.pictureSize));

  QWidget* iconParent = setting.iconsOnPanel ? static_cast<QWidget*>(filePanel_) : screen;
  for (int kind = 0; kind < KindIconCount; ++kind) {
    auto* icon = new ArtLabel(KindArtName(FileKind(kind)), iconParent);
    icon->setObjectName(QLatin1String(IconNames[kind]));
    icon->setAccessibleName(QCoreApplication::translate("FilePreview", IconShows[kind]));
    icon->resize(IconSize, IconSize);
    // Opaque: one icon taking another's place repaints the icon alone, not what lies beneath.
    icon->setAutoFillBackground(true);
    icon->hide();
    kindIcons_[kind] = icon;
  }
  new FrameWatch(*this);
}

void FilePreview::placeKindIcons(AnchorLayout* layout, QPoint topLeft, Follow x, Follow y) {
  for (QLabel* icon : kindIcons_) layout->place(icon, {topLeft, icon->size()}, x, y);
}

void FilePreview::showKindIcon(FileKind kind) {
  for (int k = 0; k < KindIconCount; ++k) kindIcons_[k]->setVisible(k == kind);
}

void FilePreview::setPictureAreaVisible(bool visible) {
  if (setting_.panelIsPictureArea) {
    filePanel_->setVisible(visible);
  } else {
    picture_->setVisible(visible);
    pictureFrame_->setVisible(visible);
  }
}

bool FilePreview::classifyAndPreview(const QString& path, bool preview) {
  const QString extension = ExtensionOf(path);
  const bool pictureExtension = IsPictureExtension(extension);
  const bool pdfPage = !pictureExtension && preview && extension == QLatin1String("PDF") &&
                       !(setting_.webAddressesAsHtml && PlaysAsWebAddress(path)) &&
                       CheckFileExists(path, false);
  // A picture starts from an empty frame. Anything else changes only what differs, so that moving
  // from one document to the next repaints nothing that stays as it was; a PDF keeps its kind icon
  // until its page is ready, so the frame is not shown and hidden again in passing.
  if (pictureExtension) {
    showKindIcon(NoKind);
    setPictureAreaVisible(true);
  }

  bool isPicture = false, pageShown = false, loading = false;
  if (pictureExtension) {
    if (!preview) {
      isPicture = true;
    } else if (CheckFileExists(path, false)) {
      loadPreview(path, false);
      isPicture = loading = true;
    }
  } else if (pdfPage) {
    loadPreview(path, true);
    pageShown = pageShown_;
    loading = true;
  }
  // Whatever was being read for the file chosen before is no longer wanted.
  if (preview && !loading) cancelPending();

  if (pageShown) {
    showKindIcon(NoKind);
    setPictureAreaVisible(true);
  } else if (!isPicture) {
    const FileKind kind =
        setting_.webAddressesAsHtml && PlaysAsWebAddress(path) ? HTML : DocumentKindOf(extension);
    showKindIcon(kind);
    setPictureAreaVisible(false);
  }

  if (preview) {
    picture_->setVisible(isPicture || pageShown);
    pictureFrame_->setText(QString());
  }
  return isPicture;
}

bool FilePreview::previewPending() const { return loading_; }

void FilePreview::readAgainForSize() {
  // Only a picture on show is read again; one still being read comes at the size asked for.
  if (previewedPath_.isEmpty() || loading_ || picture_->pixmap().isNull()) return;
  const QString shown = previewedPath_;
  loadPreview(shown, pageShown_, true);
}

void FilePreview::loadPreview(const QString& path, bool pdf, bool again) {
  if (path == previewedPath_ && !again) return;
  cancelPending();
  previewedPath_ = path;
  // Read again, the picture stays on show until its new size is ready.
  if (!again) {
    pageShown_ = false;
    picture_->clear();
  }
  const QSize box = picture_->size();
  if (!pdf && IsQuickPicture(path)) return showLoaded(ReadPictureFile(path, box), false);

  const int request = ++request_;
  loading_ = true;
  // Shown only if no other file has been chosen since. The answer goes with the screen: a read
  // that outlives the screen reaches nothing.
  ticket_ = PreviewProcess::shared().ask({path, pdf, box}, filePanel_,
                                         [this, request, pdf](const PreviewImage& read) {
                                           if (request != request_) return;
                                           loading_ = false;
                                           showLoaded(read, pdf);
                                         });
  QTimer::singleShot(PreviewTimeLimit, filePanel_, [this, request, pdf] {
    if (request != request_ || !loading_) return;
    const QString stuck = previewedPath_;
    cancelPending();  // ends the helper, stuck in it
    // It stays the previewed file, so that choosing it again does not start another endless read.
    previewedPath_ = stuck;
    showLoaded({QImage(), QCoreApplication::translate(
                              "FilePreview",
                              "This file takes too long to read, so it cannot be shown here. It may "
                              "be damaged.")},
               pdf);
  });
}

void FilePreview::cancelPending() {
  if (!loading_) return;
  PreviewProcess::shared().cancel(ticket_);
  ++request_;
  loading_ = false;
  // Never loaded: choosing it again starts afresh.
  previewedPath_.clear();
}

void FilePreview::showLoaded(const PreviewImage& loaded, bool pdf) {
  if (loaded.image.isNull()) {
    // A picture's frame stays, empty; a PDF keeps its kind icon. A file that only bears the name of
    // a PDF has no page to show, and keeps its icon as it always has, without a word.
    picture_->clear();
    if (loaded.notAPdf) return;
    Tell(MessageOwner(), QCoreApplication::translate("FilePreview", "Picture not shown"), loaded.error);
    return;
  }
  picture_->setPixmap(QPixmap::fromImage(loaded.image));
  if (!pdf) return;
  // The page takes the place of the kind icon: on neither screen is there room for both.
  pageShown_ = true;
  showKindIcon(NoKind);
  setPictureAreaVisible(true);
  picture_->setVisible(true);
}

void FilePreview::clear() {
  cancelPending();
  filePanel_->hide();
  showKindIcon(NoKind);
  previewedPath_.clear();
  pageShown_ = false;
}

void FilePreview::showFileDetails(const QString& file, const FileDetailLabels& labels) {
  if (!CheckFileExists(file, false)) return;
  QFile reading(file);
  const qint64 size = reading.open(QIODevice::ReadOnly) ? reading.size() : 0;
  labels.labelSize->setText(FileSizeText(size));
  // The desktop's description where it knows the type, else one in its manner: "KEY file".
  const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
  const QString extension = ExtensionOf(file).trimmed();
  labels.labelType->setText(!type.isDefault() ? type.comment()
                            : extension.isEmpty()
                                ? QCoreApplication::translate("FilePreview", "File")
                                : QCoreApplication::translate("FilePreview", "%1 file").arg(extension));
  labels.labelMod->setText(DateTimeText(QFileInfo(file).lastModified()));
  // The notes are the legal notice and the company name of the file's version information. Qt reads
  // no version information and documents and pictures carry none: both texts are empty.
  labels.labelCopy->setText(QStringLiteral("\n"));
  PlayAlert();
  filePanel_->show();
}

bool CheckFileExists(const QString& path, bool report) {
  if (QFileInfo(path).isFile()) return true;
  if (report) {
    PlayAlert();
    Tell(MessageOwner(), QCoreApplication::translate("FilePreview", "File not found"),
         QCoreApplication::translate(
             "FilePreview",
             "Sorry, but the file '%1' cannot be found.\n\nIt may have been moved or "
             "deleted or renamed, since you pre-loaded this lesson .. or you may now be "
             "on a different computer ?")
             .arg(path));
  }
  return false;
}
