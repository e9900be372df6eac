// The kind icons and the picture preview of a lesson screen. The Setup and Run screens each have
// one; they differ only by the setting given here.
#pragma once

#include "FileClassification.h"
#include "PreviewImage.h"

#include <QFrame>
#include <QLabel>
#include <QSize>
#include <QString>
#include <array>

struct PreviewSetting {
  QSize pictureSize;        // the scaled picture's box
  bool iconsOnPanel;        // the kind icons lie on PanelFILE (Setup) or beside it on the screen (Run)
  bool panelIsPictureArea;  // PanelFILE is shown and hidden as the picture area (Run); otherwise
                            // the picture frame and the picture themselves are (Setup)
  bool webAddressesAsHtml;  // a web address gets the HTML icon (Run)
};

// The Setup screen's file details, filled by ShowFileDetails.
struct FileDetailLabels {
  QLabel* LabelTYPE;
  QLabel* LabelSIZE;
  QLabel* LabelMOD;
  QLabel* LabelCOPY;
};

class FilePreview {
 public:
  // Creates PanelFILE on `screen`, the picture frame Panel3 inside it holding AdvOfficeImage1,
  // and the six kind icons (hidden). The screen places PanelFILE, Panel3 and the icons.
  FilePreview(QWidget* screen, const PreviewSetting& setting);

  QFrame* PanelFILE;
  QLabel* Panel3;
  QLabel* AdvOfficeImage1;
  std::array<QLabel*, KindIconCount> KindIcons;  // ImageGeneral .. ImageAudio, in FileKind order
  QString PreviewedPath;  // the picture (or PDF) last loaded, or being loaded, into AdvOfficeImage1

  // Puts all six icons at one spot, given in the coordinates of the icons' parent.
  void PlaceKindIcons(QPoint topLeft);
  void ShowKindIcon(FileKind kind);
  // True when `path` is a picture (and, with the preview on, exists); shows its kind icon or the
  // picture area, and with the preview on loads the picture. An existing PDF shows its kind icon
  // until its first page is ready, then the page in the picture area.
  // A small picture is loaded at once; anything larger, any drawing and any PDF page is read by
  // the helper program (PreviewProcess.h) and shown when ready, unless another file has been
  // chosen meanwhile.
  bool ClassifyAndPreview(const QString& path, bool preview);
  // True while a preview is being read by the helper program.
  bool PreviewPending() const;
  // Hides the panel and the icons and forgets the loaded picture: nothing is shown for a lesson
  // that has just been shown.
  void Clear();
  // Fills the file details of an existing file, sounds the alert and shows PanelFILE.
  void ShowFileDetails(const QString& file, const FileDetailLabels& labels);

 private:
  void setPictureAreaVisible(bool visible);
  // Starts loading `path` unless it is the one already loaded or being loaded.
  void loadPreview(const QString& path, bool pdf);
  void showLoaded(const PreviewImage& loaded, bool pdf);
  void cancelPending();
  void showPage();

  PreviewSetting setting_;
  quint64 ticket_ = 0;      // the helper's request being read
  int request_ = 0;         // numbers the loads; only the latest one's result is shown
  bool loading_ = false;    // a load is on its way from the helper
  bool pageShown_ = false;  // AdvOfficeImage1 holds the first page of PreviewedPath, a PDF
};

// True when `path` names an existing file (not a folder); when it does not and `report` is set,
// the teacher hears the alert and is told "File not found".
bool CheckFileExists(const QString& path, bool report);
