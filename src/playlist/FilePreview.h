// The kind icons and the picture preview of a lesson screen. The Setup and Run screens each have
// one; they differ only by the setting given here.
#pragma once

#include "AnchorLayout.h"
#include "FileClassification.h"
#include "PreviewImage.h"

#include <QFrame>
#include <QLabel>
#include <QSize>
#include <QString>
#include <array>

struct PreviewSetting {
  QSize pictureSize;        // the scaled picture's box, until the screen's layout gives it another
  bool iconsOnPanel;        // the kind icons lie on filePanel (Setup) or beside it on the screen (Run)
  bool panelIsPictureArea;  // filePanel is shown and hidden as the picture area (Run); otherwise
                            // the picture frame and the picture themselves are (Setup)
  bool webAddressesAsHtml;  // a web address gets the HTML icon (Run)
};

// The Setup screen's file details, filled by ShowFileDetails.
struct FileDetailLabels {
  QLabel* labelType;
  QLabel* labelSize;
  QLabel* labelMod;
  QLabel* labelCopy;
};

class FilePreview {
 public:
  // Creates filePanel on `screen`, the picture frame inside it holding the picture,
  // and the six kind icons (hidden). The screen places filePanel, pictureFrame and the icons.
  FilePreview(QWidget* screen, const PreviewSetting& setting);

  QFrame* filePanel() const { return filePanel_; }
  QLabel* pictureFrame() const { return pictureFrame_; }
  QLabel* picture() const { return picture_; }
  // One for each FileKind, in its order.
  const std::array<QLabel*, KindIconCount>& kindIcons() const { return kindIcons_; }
  // The picture (or PDF) last loaded, or being loaded, into picture().
  const QString& previewedPath() const { return previewedPath_; }

  // Puts all the icons at one spot of `layout` (the layout of the icons' parent), following the
  // window as told.
  void placeKindIcons(AnchorLayout* layout, QPoint topLeft, Follow x, Follow y = follow::Start);
  void showKindIcon(FileKind kind);
  // True when `path` is a picture (and, with the preview on, exists); shows its kind icon or the
  // picture area, and with the preview on loads the picture. An existing PDF shows its kind icon
  // until its first page is ready, then the page in the picture area.
  // A small picture is loaded at once; anything larger, any drawing and any PDF page is read by
  // the helper program (PreviewProcess.h) and shown when ready, unless another file has been
  // chosen meanwhile.
  bool classifyAndPreview(const QString& path, bool preview);
  // True while a preview is being read by the helper program.
  bool previewPending() const;
  // Hides the panel and the icons and forgets the loaded picture: nothing is shown for a lesson
  // that has just been shown.
  void clear();
  // Fills the file details of an existing file, sounds the alert and shows filePanel.
  void showFileDetails(const QString& file, const FileDetailLabels& labels);

 private:
  void setPictureAreaVisible(bool visible);
  class FrameWatch;
  // Starts loading `path` unless it is the one already loaded or being loaded (or `again`).
  void loadPreview(const QString& path, bool pdf, bool again = false);
  // Reads the picture on show again, for the picture's new size.
  void readAgainForSize();
  void showLoaded(const PreviewImage& loaded, bool pdf);
  void cancelPending();
  void showPage();

  PreviewSetting setting_;
  QFrame* filePanel_;
  QLabel* pictureFrame_;
  QLabel* picture_;
  std::array<QLabel*, KindIconCount> kindIcons_;
  QString previewedPath_;
  quint64 ticket_ = 0;      // the helper's request being read
  int request_ = 0;         // numbers the loads; only the latest one's result is shown
  bool loading_ = false;    // a load is on its way from the helper
  bool pageShown_ = false;  // picture_ holds the first page of previewedPath_, a PDF
};

// True when `path` names an existing file (not a folder); when it does not and `report` is set,
// the teacher hears the alert and is told "File not found".
bool CheckFileExists(const QString& path, bool report);
