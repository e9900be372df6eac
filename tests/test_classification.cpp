// What Orvane works out from a file's name, the kind icons, the picture preview and the file details.
#include "AnchorLayout.h"
#include "Colours.h"
#include "ControlNames.h"
#include "FileClassification.h"
#include "FilePreview.h"
#include "support/MadeFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QtTest>

// Lets FileKind values be used as a data-driven column and read back with QFETCH.
Q_DECLARE_METATYPE(FileKind)

namespace {
namespace kindIcon = control::playlist::kind;
// These settings stand for the Setup and Run screens. Their sizes, 211x159 and 198x146, are the
// frames that pictures must fit, as the scaling tests below check.
const PreviewSetting SetupLike{QSize(211, 159), true, false, false};
const PreviewSetting RunLike{QSize(198, 146), false, true, true};

// The objectName of the one visible kind icon, "" when none is visible. On the Setup screen the
// icons lie on the details panel, which that screen shows and hides itself.
QString visibleIcon(const FilePreview& preview, const QWidget& within) {
  // Every visible icon is collected and joined with '+', so two icons showing at once give "a+b"
  // and fail any comparison with a single name.
  QStringList shown;
  for (const QLabel* icon : preview.kindIcons())
    if (icon->isVisibleTo(&within)) shown << icon->objectName();
  return shown.join(QLatin1Char('+'));
}

QString savePicture(const QString& path, QSize size, QColor colour, const char* format = nullptr) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  // An empty path tells the caller the picture could not be written, and each test checks for that
  // before going on.
  if (!image.save(path, format)) return QString();
  return path;
}

// The colour in the middle of the preview, once one is shown.
QColor previewCentre(const FilePreview& preview) {
  const QImage image = preview.picture()->pixmap().toImage();
  // The centre is sampled because every picture here is one colour, or two halves, and the centre
  // lies inside it whatever size it is scaled to.
  return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

bool near(QColor a, QColor b) {
  // Each channel may differ by at most 23, so a colour that arrives slightly changed still
  // matches.
  return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

// Waits until no preview is being read, and whatever was read has reached the screen.
void settle(const FilePreview& preview) {
  // A preview still pending after ten seconds fails the test.
  QVERIFY(QTest::qWaitFor([&preview] { return !preview.previewPending(); }, 10000));
  // An answer that was no longer wanted may still be on its way through the event loop.
  QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
}
}  // namespace

// Each private slot is one test. A slot ending in _data supplies the rows for the slot of the same
// name, which reads them with QFETCH.
class TestClassification : public QObject {
  Q_OBJECT
 private slots:
  // Each row gives a name and what four functions must make of it: the extension in upper case (a
  // single blank when there is none), the type name, whether it is a picture, and its document
  // kind.
  void names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<FileKind>("kind");
    // A Windows folder in front of the name does not affect the extension.
    QTest::newRow("picture with folder") << "C:\\Pics\\Cat.PNG"
                                         << "PNG"
                                         << "Image" << true << General;
    // Case does not matter for matching: JpEg comes back as JPEG and counts as a picture.
    QTest::newRow("mixed case picture") << "x.JpEg"
                                        << "JPEG"
                                        << "Image" << true << General;
    QTest::newRow("gif") << "anim.gif"
                         << "GIF"
                         << "Image" << true << General;
    QTest::newRow("bmp") << "/pics/scan.bmp"
                         << "BMP"
                         << "Image" << true << General;
    QTest::newRow("ico") << "favicon.ico"
                         << "ICO"
                         << "Image" << true << General;
    QTest::newRow("emf") << "chart.emf"
                         << "EMF"
                         << "Image" << true << General;
    QTest::newRow("wmf") << "chart.wmf"
                         << "WMF"
                         << "Image" << true << General;
    QTest::newRow("jpg") << "holiday.jpg"
                         << "JPG"
                         << "Image" << true << General;
    QTest::newRow("text") << "notes.txt"
                          << "TXT"
                          << "Text" << false << General;
    QTest::newRow("rich text") << "letter.RTF"
                               << "RTF"
                               << "Text" << false << General;
    QTest::newRow("csv") << "sheet.csv"
                         << "CSV"
                         << "Excel" << false << Excel;
    QTest::newRow("xls") << "marks.xls"
                         << "XLS"
                         << "Excel" << false << Excel;
    QTest::newRow("xlsx") << "marks.xlsx"
                          << "XLSX"
                          << "Excel" << false << Excel;
    QTest::newRow("pdf") << "report.pdf"
                         << "PDF"
                         << "PDF" << false << Acrobat;
    QTest::newRow("htm") << "page.htm"
                         << "HTM"
                         << "HTM" << false << HTML;
    QTest::newRow("html") << "page.html"
                          << "HTML"
                          << "HTML" << false << HTML;
    QTest::newRow("doc") << "essay.doc"
                         << "DOC"
                         << "Word" << false << Word;
    QTest::newRow("docx") << "essay.docx"
                          << "DOCX"
                          << "Word" << false << Word;
    QTest::newRow("ppt") << "slides.ppt"
                         << "PPT"
                         << "PowerPoint" << false << Power;
    QTest::newRow("pptx") << "Lesson1.pptx"
                          << "PPTX"
                          << "PowerPoint" << false << Power;
    QTest::newRow("mov") << "clip.mov"
                         << "MOV"
                         << "MOV" << false << General;
    // AVI and MPEG stay General, while MP4 and the formats after it get Video.
    QTest::newRow("avi stays general") << "clip.avi"
                                       << "AVI"
                                       << "AVI" << false << General;
    QTest::newRow("mpeg stays general") << "clip.mpeg"
                                        << "MPEG"
                                        << "MPEG" << false << General;
    QTest::newRow("odp") << "deck.odp"
                         << "ODP"
                         << "ODP" << false << Power;
    QTest::newRow("ppsx") << "show.ppsx"
                          << "PPSX"
                          << "PPSX" << false << Power;
    QTest::newRow("pps") << "show.pps"
                         << "PPS"
                         << "PPS" << false << Power;
    QTest::newRow("key") << "talk.key"
                         << "KEY"
                         << "KEY" << false << Power;
    QTest::newRow("odt") << "essay.odt"
                         << "ODT"
                         << "ODT" << false << Word;
    QTest::newRow("ods") << "marks.ods"
                         << "ODS"
                         << "ODS" << false << Excel;
    QTest::newRow("mp4") << "clip.MP4"
                         << "MP4"
                         << "MP4" << false << Video;
    QTest::newRow("m4v") << "clip.m4v"
                         << "M4V"
                         << "M4V" << false << Video;
    QTest::newRow("mkv") << "clip.mkv"
                         << "MKV"
                         << "MKV" << false << Video;
    QTest::newRow("webm") << "clip.webm"
                          << "WEBM"
                          << "WEBM" << false << Video;
    QTest::newRow("wmv") << "clip.wmv"
                         << "WMV"
                         << "WMV" << false << Video;
    QTest::newRow("mp3") << "song.mp3"
                         << "MP3"
                         << "MP3" << false << Audio;
    QTest::newRow("wav") << "song.wav"
                         << "WAV"
                         << "WAV" << false << Audio;
    QTest::newRow("ogg") << "song.ogg"
                         << "OGG"
                         << "OGG" << false << Audio;
    QTest::newRow("oga") << "song.oga"
                         << "OGA"
                         << "OGA" << false << Audio;
    QTest::newRow("m4a") << "song.m4a"
                         << "M4A"
                         << "M4A" << false << Audio;
    QTest::newRow("flac") << "song.flac"
                          << "FLAC"
                          << "FLAC" << false << Audio;
    // Newer picture formats count as pictures too, but their type name is just the extension,
    // where the older formats are called Image.
    QTest::newRow("webp") << "photo.webp"
                          << "WEBP"
                          << "WEBP" << true << General;
    QTest::newRow("svg") << "map.svg"
                         << "SVG"
                         << "SVG" << true << General;
    QTest::newRow("tif") << "scan.tif"
                         << "TIF"
                         << "TIF" << true << General;
    QTest::newRow("tiff") << "scan.TIFF"
                          << "TIFF"
                          << "TIFF" << true << General;
    // Only the text after the last dot counts.
    QTest::newRow("last extension") << "archive.tar.gz"
                                    << "GZ"
                                    << "GZ" << false << General;
    // With no extension, both the extension and the type are a single blank.
    QTest::newRow("no extension") << "README"
                                  << " "
                                  << " " << false << General;
    QTest::newRow("ends in a dot") << "draft."
                                   << " "
                                   << " " << false << General;
    // A dot in a folder name, behind either kind of separator, is not an extension.
    QTest::newRow("dot in a folder only") << "/home/a.b/README"
                                          << " "
                                          << " " << false << General;
    QTest::newRow("dot in a Windows folder only") << "C:\\My.Stuff\\notes"
                                                  << " "
                                                  << " " << false << General;
    QTest::newRow("web address") << "http://www.example.org/page"
                                 << " "
                                 << "Web" << false << General;
    QTest::newRow("web address of a picture") << "www.example.org/photo.jpg"
                                              << "JPG"
                                              << "Web" << true << General;
    QTest::newRow("capital WWW is a file") << "WWW.example.org"
                                           << "ORG"
                                           << "ORG" << false << General;
    // An empty name is classified like a name without an extension.
    QTest::newRow("empty") << ""
                           << " "
                           << " " << false << General;
  }
  void names() {
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(QString, type);
    QFETCH(bool, picture);
    QFETCH(FileKind, kind);
    // The picture and kind checks are given ExtensionOf's result rather than the name, so they are
    // tested on what it returns.
    QCOMPARE(ExtensionOf(name), extension);
    QCOMPARE(PlayEntryTypeName(name), type);
    QCOMPARE(IsPictureExtension(ExtensionOf(name)), picture);
    QCOMPARE(DocumentKindOf(ExtensionOf(name)), kind);
  }

  // The icon that each screen shows for a file that is previewed (documents need not exist).
  void kindIcons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("setupIcon");
    QTest::addColumn<QString>("runIcon");
    // Setup and Run agree on every row except web addresses, which only the Run screen shows with
    // the web-page icon.
    QTest::newRow("pdf") << "report.pdf" << kindIcon::Pdf << kindIcon::Pdf;
    QTest::newRow("csv") << "sheet.csv" << kindIcon::Spreadsheet << kindIcon::Spreadsheet;
    QTest::newRow("docx") << "essay.docx" << kindIcon::Document << kindIcon::Document;
    QTest::newRow("pptx") << "Week1.pptx" << kindIcon::Presentation << kindIcon::Presentation;
    QTest::newRow("htm") << "page.htm" << kindIcon::WebPage << kindIcon::WebPage;
    QTest::newRow("text") << "notes.txt" << kindIcon::General << kindIcon::General;
    QTest::newRow("mov") << "clip.mov" << kindIcon::General << kindIcon::General;
    QTest::newRow("no extension") << "README" << kindIcon::General << kindIcon::General;
    // A missing picture cannot be previewed and falls back to the General icon, while a missing
    // PDF keeps its own icon.
    QTest::newRow("missing picture") << "gone.png" << kindIcon::General << kindIcon::General;
    QTest::newRow("web address") << "http://www.example.org/" << kindIcon::General << kindIcon::WebPage;
    QTest::newRow("web address ending in .jpg")
        << "http://www.example.org/a.jpg" << kindIcon::General << kindIcon::WebPage;
    QTest::newRow("www address") << "www.example.org" << kindIcon::General << kindIcon::WebPage;
    QTest::newRow("odp") << "deck.odp" << kindIcon::Presentation << kindIcon::Presentation;
    QTest::newRow("key") << "talk.key" << kindIcon::Presentation << kindIcon::Presentation;
    QTest::newRow("odt") << "essay.odt" << kindIcon::Document << kindIcon::Document;
    QTest::newRow("rtf stays general") << "letter.rtf" << kindIcon::General << kindIcon::General;
    QTest::newRow("ods") << "marks.ods" << kindIcon::Spreadsheet << kindIcon::Spreadsheet;
    QTest::newRow("mp4") << "clip.mp4" << kindIcon::Video << kindIcon::Video;
    QTest::newRow("webm") << "clip.webm" << kindIcon::Video << kindIcon::Video;
    QTest::newRow("avi stays general") << "clip.avi" << kindIcon::General << kindIcon::General;
    QTest::newRow("mp3") << "song.mp3" << kindIcon::Audio << kindIcon::Audio;
    QTest::newRow("flac") << "song.flac" << kindIcon::Audio << kindIcon::Audio;
    QTest::newRow("missing webp") << "gone.webp" << kindIcon::General << kindIcon::General;
    QTest::newRow("missing pdf") << "gone.pdf" << kindIcon::Pdf << kindIcon::Pdf;
  }
  void kindIcons() {
    QFETCH(QString, name);
    QFETCH(QString, setupIcon);
    QFETCH(QString, runIcon);
    // A fresh environment per row gives each row its own folder and message list.
    TestEnvironment env;
    // Web addresses are passed as they are. Other names are placed in the test folder, where most
    // of them are never created.
    const QString path = IsWebAddress(name) ? name : env.folder() + name;

    QWidget setupScreen;
    FilePreview setup(&setupScreen, SetupLike);
    // No row here ends with a picture shown, so each call returns false.
    QVERIFY(!setup.classifyAndPreview(path, true));
    QCOMPARE(visibleIcon(setup, *setup.filePanel()), setupIcon);
    // With only an icon to show, the picture frame and the picture stay hidden.
    QVERIFY(!setup.pictureFrame()->isVisibleTo(setup.filePanel()));
    QVERIFY(!setup.picture()->isVisibleTo(setup.filePanel()));

    QWidget runScreen;
    FilePreview run(&runScreen, RunLike);
    QVERIFY(!run.classifyAndPreview(path, true));
    QCOMPARE(visibleIcon(run, runScreen), runIcon);
    // On the Run screen the whole file panel is hidden while an icon shows.
    QVERIFY(!run.filePanel()->isVisibleTo(&runScreen));
    // Classifying names, even of missing files, must not produce any message.
    QCOMPARE(env.messages.size(), 0);
  }

  void iconsSitTogetherAndShowOneAtATime() {
    QWidget screen;
    FilePreview preview(&screen, RunLike);
    // The layout is built for a 756x513 screen and then given exactly that size, so each icon
    // should sit where it was placed.
    auto* layout = new AnchorLayout(&screen, QSize(756, 513));
    preview.placeKindIcons(layout, QPoint(575, 151), follow::End);
    layout->setGeometry(QRect(0, 0, 756, 513));
    // The kinds from General to HTML index the icons, so icon k must be visible exactly when k is
    // the kind shown. All icons share one 128x128 place.
    for (int kind = General; kind <= HTML; ++kind) {
      preview.showKindIcon(FileKind(kind));
      for (int k = 0; k < KindIconCount; ++k) {
        QCOMPARE(preview.kindIcons()[k]->isVisibleTo(&screen), k == kind);
        QCOMPARE(preview.kindIcons()[k]->geometry(), QRect(575, 151, 128, 128));
      }
    }
    // NoKind hides every icon, so visibleIcon returns an empty text.
    preview.showKindIcon(NoKind);
    QCOMPARE(visibleIcon(preview, screen), QString());
    // On the Run screen the icons lie beside the picture panel, on the Setup screen inside it.
    QCOMPARE(preview.kindIcons()[0]->parentWidget(), &screen);
    QWidget setupScreen;
    FilePreview setup(&setupScreen, SetupLike);
    // The Setup icons are children of the file panel, so they are hidden whenever the panel is.
    QCOMPARE(setup.kindIcons()[0]->parentWidget(), setup.filePanel());
  }

  void pictureIsPreviewedScaledIntoItsFrame_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("setupShown");
    QTest::addColumn<QSize>("runShown");
    // The expected sizes keep the picture's proportions at the largest size that fits. A 400x200
    // picture in 211x159 becomes 211 by 105.5, shown as 105; in 198x146 it becomes 198x99.
    QTest::newRow("wide png") << "Cat.PNG" << QSize(400, 200) << QSize(211, 105) << QSize(198, 99);
    // A tall picture is bound by height instead. A 300x600 picture in 211x159 becomes 159 tall and
    // 79.5 wide, shown as 79; in 198x146 it becomes 73x146.
    QTest::newRow("tall jpeg, mixed case") << "x.JpEg" << QSize(300, 600) << QSize(79, 159) << QSize(73, 146);
    // Smaller pictures are enlarged the same way, so 20x10 ends up the same size as 400x200.
    QTest::newRow("small bmp grows") << "dot.bmp" << QSize(20, 10) << QSize(211, 105) << QSize(198, 99);
  }
  void pictureIsPreviewedScaledIntoItsFrame() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QSize, setupShown);
    QFETCH(QSize, runShown);
    TestEnvironment env;
    // Only the mixed-case name is given an explicit format. The others leave it to QImage::save,
    // which takes the format from the file's suffix.
    const QString path =
        savePicture(env.folder() + name, size, Qt::red, name.endsWith("JpEg") ? "JPEG" : nullptr);
    QVERIFY(!path.isEmpty());

    QWidget setupScreen;
    FilePreview setup(&setupScreen, SetupLike);
    // A shown picture makes the call return true, hides every icon and records the path in
    // previewedPath.
    QVERIFY(setup.classifyAndPreview(path, true));
    QCOMPARE(visibleIcon(setup, *setup.filePanel()), QString());
    QVERIFY(setup.pictureFrame()->isVisibleTo(setup.filePanel()));
    QVERIFY(setup.picture()->isVisibleTo(setup.filePanel()));
    QCOMPARE(setup.pictureFrame()->text(), QString());
    QCOMPARE(setup.previewedPath(), path);
    QCOMPARE(setup.picture()->pixmap().size(), setupShown);
    // The picture label fills the whole frame, while its pixmap is only as large as the scaled
    // picture.
    QCOMPARE(setup.picture()->size(), QSize(211, 159));

    QWidget runScreen;
    FilePreview run(&runScreen, RunLike);
    QVERIFY(run.classifyAndPreview(path, true));
    QCOMPARE(visibleIcon(run, runScreen), QString());
    // On the Run screen the file panel shows while a picture is previewed.
    QVERIFY(run.filePanel()->isVisibleTo(&runScreen));
    QCOMPARE(run.picture()->pixmap().size(), runShown);
    QCOMPARE(run.picture()->size(), QSize(198, 146));
    QCOMPARE(env.messages.size(), 0);
  }

  // Today's pictures are previewed like the others, read away from the screen where they may be slow.
  void newerPicturesArePreviewed_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("webp") << "photo.webp";
    QTest::newRow("svg") << "map.svg";
    QTest::newRow("tif") << "scan.tif";
    QTest::newRow("tiff, upper case") << "scan.TIFF";
  }
  void newerPicturesArePreviewed() {
    QFETCH(QString, name);
    TestEnvironment env;
    // The SVG comes from the support helper MakeSvg. The others are saved at 300x200 with their
    // format named outright.
    const QString path = name.endsWith(".svg")
                             ? MakeSvg(env.folder() + name, Qt::darkGreen)
                             : savePicture(env.folder() + name, QSize(300, 200), Qt::darkGreen,
                                           name.endsWith(".webp") ? "WEBP" : "TIFF");
    QVERIFY(!path.isEmpty());
    // The same file is previewed under both settings, each time with a fresh screen and preview.
    for (const PreviewSetting& setting : {SetupLike, RunLike}) {
      QWidget screen;
      FilePreview preview(&screen, setting);
      QVERIFY(preview.classifyAndPreview(path, true));
      QCOMPARE(visibleIcon(preview, screen), QString());
      // The picture may arrive a moment after the call, so QTRY polls until the centre turns dark
      // green.
      QTRY_VERIFY(near(previewCentre(preview), Qt::darkGreen));
      // A 300x200 picture is wider in proportion than either frame, so its width fills the frame:
      // 211 on Setup, 198 on Run.
      QCOMPARE(preview.picture()->pixmap().width(), setting.pictureSize.width());
      QVERIFY(preview.picture()->isVisibleTo(preview.filePanel()));
    }
    QCOMPARE(env.messages.size(), 0);
  }

  // An existing PDF shows its kind icon at once, then its first page in the picture frame in
  // place of the icon.
  void pdfShowsItsFirstPage() {
    TestEnvironment env;
    const QString pdf = MakePdf(env.folder() + "Fractions.pdf", 3, QColor(200, 30, 30));
    QVERIFY(!pdf.isEmpty());

    QWidget setupScreen;
    FilePreview setup(&setupScreen, SetupLike);
    // The call returns false here, and the page, if one comes, arrives later.
    QVERIFY(!setup.classifyAndPreview(pdf, true));
    // Never an empty place: the icon, or the page if it was made that fast.
    QVERIFY(visibleIcon(setup, *setup.filePanel()) == kindIcon::Pdf ||
            near(previewCentre(setup), QColor(200, 30, 30)));
    // QTRY polls until the red page has replaced the icon.
    QTRY_VERIFY(near(previewCentre(setup), QColor(200, 30, 30)));
    QCOMPARE(visibleIcon(setup, *setup.filePanel()), QString());
    QVERIFY(setup.pictureFrame()->isVisibleTo(setup.filePanel()));
    QVERIFY(setup.picture()->isVisibleTo(setup.filePanel()));
    // An A4 page, as tall as the frame.
    QCOMPARE(setup.picture()->pixmap().height(), 159);
    // The width is 159 x 210 / 297, about 112.4, which gives 112.
    QCOMPARE(setup.picture()->pixmap().width(), 112);
    QCOMPARE(setup.previewedPath(), pdf);

    QWidget runScreen;
    FilePreview run(&runScreen, RunLike);
    run.classifyAndPreview(pdf, true);
    QTRY_VERIFY(near(previewCentre(run), QColor(200, 30, 30)));
    QCOMPARE(visibleIcon(run, runScreen), QString());
    QVERIFY(run.filePanel()->isVisibleTo(&runScreen));
    QCOMPARE(run.picture()->pixmap().height(), 146);
    // Chosen again, the page is not made again; a document in between hides it, then it is back.
    run.classifyAndPreview(env.folder() + "notes.docx", true);
    QCOMPARE(visibleIcon(run, runScreen), QLatin1String(kindIcon::Document));
    run.classifyAndPreview(pdf, true);
    // Nothing is pending straight after the call, so the page shown is the one kept from the first
    // time, not a new one.
    QVERIFY(!run.previewPending());
    QCOMPARE(visibleIcon(run, runScreen), QString());
    QVERIFY(run.filePanel()->isVisibleTo(&runScreen));
    QCOMPARE(env.messages.size(), 0);
  }

  // A damaged PDF is reported as a damaged picture is, and keeps its icon; a file that only bears
  // a PDF's name keeps its icon without a word, as before.
  void unreadablePdfKeepsItsIcon_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("messages");
    // Only the row that looks like a PDF is reported. Bytes that are not a PDF, or no bytes at
    // all, fail silently.
    QTest::newRow("damaged PDF") << QByteArray("%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 9 0 R >>\n%%EOF")
                                 << 1;
    QTest::newRow("not a PDF at all") << QByteArray(3000, 'x') << 0;
    QTest::newRow("empty") << QByteArray() << 0;
  }
  void unreadablePdfKeepsItsIcon() {
    QFETCH(QByteArray, content);
    QFETCH(int, messages);
    TestEnvironment env;
    const QString pdf = env.folder() + "broken.pdf";
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QWidget screen;
    // A Run-like preview is used, so the hidden file panel checked below shows that no page was
    // made.
    FilePreview preview(&screen, RunLike);
    preview.classifyAndPreview(pdf, true);
    // Reading ends after the call returns, so QTRY waits for it before the messages are counted.
    QTRY_VERIFY(!preview.previewPending());
    QCOMPARE(env.messages.size(), messages);
    if (messages) {
      QCOMPARE(env.messages[0].instruction, QStringLiteral("Picture not shown"));
      QVERIFY(env.messages[0].content.contains("PDF"));
    }
    QCOMPARE(visibleIcon(preview, screen), QLatin1String(kindIcon::Pdf));
    // The panel stays hidden because no page could be made.
    QVERIFY(!preview.filePanel()->isVisibleTo(&screen));
    // Chosen again, it is neither read nor reported again.
    preview.classifyAndPreview(pdf, true);
    // settle also drains any answer still in the event loop, so a repeated report would show in
    // the count below.
    settle(preview);
    QCOMPARE(env.messages.size(), messages);
  }

  // A choice made while an earlier preview is being read wins: the earlier one never shows.
  void newerChoiceWins_data() {
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("icon");
    // An empty icon column means a picture is expected instead: a one-page PDF or a small PNG,
    // both blue.
    QTest::newRow("another PDF") << "small.pdf"
                                 << "";
    QTest::newRow("a document") << "notes.docx" << kindIcon::Document;
    QTest::newRow("a small picture") << "leaf.png"
                                     << "";
  }
  void newerChoiceWins() {
    QFETCH(QString, then);
    QFETCH(QString, icon);
    TestEnvironment env;
    // The big PDF must still be pending when the second choice is made, as the check after the
    // first call requires.
    const QString big = MakePdf(env.folder() + "big.pdf", 200, Qt::red);
    const QString next = then.endsWith(".pdf")   ? MakePdf(env.folder() + then, 1, Qt::blue)
                         : then.endsWith(".png") ? savePicture(env.folder() + then, QSize(60, 40), Qt::blue)
                                                 : env.makeFile(then);
    QWidget screen;
    FilePreview preview(&screen, RunLike);
    preview.classifyAndPreview(big, true);
    QVERIFY(preview.previewPending());
    preview.classifyAndPreview(next, true);
    settle(preview);
    QVERIFY(!preview.previewPending());
    QCOMPARE(visibleIcon(preview, screen), icon);
    // For picture rows the blue result must arrive. The second settle then lets any late red
    // answer through, and the centre must still not be red.
    if (icon.isEmpty()) QTRY_VERIFY(near(previewCentre(preview), Qt::blue));
    settle(preview);
    QVERIFY(!near(previewCentre(preview), Qt::red));
    // previewedPath names the second file only when that file is shown as a picture. A document
    // leaves it empty.
    QCOMPARE(preview.previewedPath(), icon.isEmpty() ? next : QString());
    // The PDF left unfinished is read afresh when chosen again.
    preview.classifyAndPreview(big, true);
    QTRY_VERIFY(near(previewCentre(preview), Qt::red));
    QCOMPARE(env.messages.size(), 0);
  }

  void samePictureIsNotLoadedTwice() {
    TestEnvironment env;
    const QString first = savePicture(env.folder() + "one.png", QSize(40, 40), Qt::red);
    const QString second = savePicture(env.folder() + "two.png", QSize(40, 40), Qt::blue);
    QWidget screen;
    FilePreview preview(&screen, RunLike);
    QVERIFY(preview.classifyAndPreview(first, true));
    QCOMPARE(preview.picture()->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
    // The file changes behind Orvane's back: the picture already shown stays.
    savePicture(first, QSize(40, 40), Qt::green);
    QVERIFY(preview.classifyAndPreview(first, true));
    QCOMPARE(preview.picture()->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
    QVERIFY(preview.classifyAndPreview(second, true));
    QCOMPARE(preview.picture()->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
    QCOMPARE(preview.previewedPath(), second);
    // Once the preview is cleared (a lesson is shown), the first picture loads afresh.
    preview.clear();
    QCOMPARE(preview.previewedPath(), QString());
    QVERIFY(preview.classifyAndPreview(first, true));
    // After clear the file is read again, and its new green shows.
    QCOMPARE(preview.picture()->pixmap().toImage().pixelColor(5, 5), QColor(Qt::green));
  }

  void pictureWithoutPreviewIsOnlyClassified() {
    QWidget screen;
    FilePreview preview(&screen, SetupLike);
    // With preview off, a picture name is classified as true even for a missing file, and nothing
    // is read.
    QVERIFY(preview.classifyAndPreview("/nowhere/Cat.PNG", false));
    QCOMPARE(visibleIcon(preview, *preview.filePanel()), QString());
    QVERIFY(preview.pictureFrame()->isVisibleTo(preview.filePanel()));
    QCOMPARE(preview.previewedPath(), QString());
    QCOMPARE(preview.pictureFrame()->text(), QStringLiteral("(This file is not a picture)"));
  }

  void deletedPictureGetsTheGeneralIcon() {
    TestEnvironment env;
    const QString path = savePicture(env.folder() + "gone.png", QSize(40, 30), Qt::red);
    QWidget screen;
    FilePreview preview(&screen, RunLike);
    QVERIFY(preview.classifyAndPreview(path, true));
    // Once the file is removed, the same path can no longer be shown, so the call returns false
    // and the General icon appears.
    QVERIFY(QFile::remove(path));
    QVERIFY(!preview.classifyAndPreview(path, true));
    QCOMPARE(visibleIcon(preview, screen), QLatin1String(kindIcon::General));
    // As for any file that is not a picture, the Run panel hides while the icon shows.
    QVERIFY(!preview.filePanel()->isVisibleTo(&screen));
  }

  void damagedPictureIsReportedAndOrvaneGoesOn() {
    TestEnvironment env;
    // These are 300 bytes of 'x' under a .png name: a picture by its name, but one that cannot be
    // decoded.
    const QString broken = env.makeFile("broken.png", 300);
    const QString good = savePicture(env.folder() + "good.png", QSize(40, 30), Qt::red);
    QWidget screen;
    FilePreview preview(&screen, RunLike);
    // A damaged picture still counts as a picture, so the call returns true.
    QVERIFY(preview.classifyAndPreview(broken, true));
    QCOMPARE(env.messages.size(), 1);
    QCOMPARE(env.messages[0].instruction, QStringLiteral("Picture not shown"));
    QVERIFY(!env.messages[0].content.trimmed().isEmpty());
    QCOMPARE(env.messages[0].buttons, platform::Buttons::Ok);
    QCOMPARE(env.messages[0].kind, platform::MessageKind::Plain);
    // The damaged file is recorded as previewed all the same, and its panel shows with an empty
    // picture.
    QCOMPARE(preview.previewedPath(), broken);
    QVERIFY(preview.filePanel()->isVisibleTo(&screen));
    QVERIFY(preview.picture()->pixmap().isNull());
    // The same damaged picture again is not loaded again, so it is not reported twice.
    QVERIFY(preview.classifyAndPreview(broken, true));
    QCOMPARE(env.messages.size(), 1);
    // A good picture afterwards loads normally and brings no new message.
    QVERIFY(preview.classifyAndPreview(good, true));
    QVERIFY(!preview.picture()->pixmap().isNull());
    QCOMPARE(env.messages.size(), 1);
  }

  void checkFileExists() {
    TestEnvironment env;
    const QString file = env.makeFile("here.txt");
    // The second argument says whether to complain. With false, a missing file or a folder returns
    // false without an alert or a message.
    QVERIFY(CheckFileExists(file, true));
    QVERIFY(!CheckFileExists(env.folder() + "gone.txt", false));
    QVERIFY(!CheckFileExists(env.lessonFolder(), false));  // a folder is not a file
    QCOMPARE(env.messages.size(), 0);
    QCOMPARE(env.alerts, 0);

    // The '%' in the name must appear unchanged in the message content compared below.
    const QString missing = env.folder() + "100% gone.txt";
    QVERIFY(!CheckFileExists(missing, true));
    // A complaint plays one alert and shows one plain message with an OK button.
    QCOMPARE(env.alerts, 1);
    QCOMPARE(env.messages.size(), 1);
    QCOMPARE(env.messages[0].instruction, QStringLiteral("File not found"));
    QCOMPARE(
        env.messages[0].content,
        QStringLiteral("Sorry, but the file '") + missing +
            "' cannot be found.\n\nIt may have been moved or deleted or renamed, since you pre-loaded this "
            "lesson .. or you may now be on a different computer ?");
    QCOMPARE(env.messages[0].buttons, platform::Buttons::Ok);
    QCOMPARE(env.messages[0].kind, platform::MessageKind::Plain);
  }

  void fileDetails_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("sizeText");
    // Sizes under 1000 are shown in bytes. From 1000 up they are thousands, rounded half up: 1499
    // gives 1 KB and 1500 gives 2 KB.
    QTest::newRow("empty") << qint64(0) << "0 bytes";
    QTest::newRow("999") << qint64(999) << "999 bytes";
    QTest::newRow("1000") << qint64(1000) << "1 KB";
    QTest::newRow("1499") << qint64(1499) << "1 KB";
    QTest::newRow("1500") << qint64(1500) << "2 KB";
    QTest::newRow("2499") << qint64(2499) << "2 KB";
  }
  void fileDetails() {
    QFETCH(qint64, size);
    QFETCH(QString, sizeText);
    TestEnvironment env;
    const QString file = env.makeFile("notes.txt", size);
    QWidget screen;
    FilePreview preview(&screen, SetupLike);
    QLabel type, sizeLabel, modified, notes;
    // The four labels are filled in the order type, size, modified and notes.
    preview.showFileDetails(file, {&type, &sizeLabel, &modified, &notes});
    QCOMPARE(sizeLabel.text(), sizeText);
    QVERIFY(type.text().contains("text", Qt::CaseInsensitive));
    // The file was just made, so the modified text must hold the current year's last two digits
    // and three blanks between the date and the time.
    QVERIFY(modified.text().contains(QString::number(QDate::currentDate().year() % 100)));
    QVERIFY(modified.text().contains("   "));
    QCOMPARE(notes.text(), QStringLiteral("\n"));
    // Showing the details of an existing file plays one alert and shows the file panel.
    QCOMPARE(env.alerts, 1);
    QVERIFY(preview.filePanel()->isVisibleTo(&screen));
  }

  // The type text is the desktop's description where it knows the type, else the extension's.
  void fileDetailsTypeText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    // An empty expected type means only the desktop's own description is checked, for the word
    // presentation.
    QTest::newRow("known") << "deck.odp"
                           << "";
    // Unknown types fall back to the upper-case extension followed by file, or to File alone when
    // there is no extension.
    QTest::newRow("unknown") << "thing.qqz"
                             << "QQZ file";
    QTest::newRow("unknown, no extension") << "THING"
                                           << "File";
  }
  void fileDetailsTypeText() {
    QFETCH(QString, name);
    QFETCH(QString, type);
    TestEnvironment env;
    QFile file(env.folder() + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x01\x02\x03\xff\xfe\x00\x07", 7));
    file.close();
    QWidget screen;
    FilePreview preview(&screen, SetupLike);
    QLabel typeLabel, size, modified, notes;
    preview.showFileDetails(file.fileName(), {&typeLabel, &size, &modified, &notes});
    if (type.isEmpty())
      QVERIFY2(typeLabel.text().contains("presentation", Qt::CaseInsensitive), qPrintable(typeLabel.text()));
    else
      QCOMPARE(typeLabel.text(), type);
  }

  void fileDetailsOfAMissingFileChangeNothing() {
    TestEnvironment env;
    QWidget screen;
    FilePreview preview(&screen, SetupLike);
    QLabel type("old"), size("old"), modified("old"), notes("old");
    preview.showFileDetails(env.folder() + "gone.txt", {&type, &size, &modified, &notes});
    // A missing file leaves every label as it was, plays no alert and keeps the panel hidden.
    for (QLabel* label : {&type, &size, &modified, &notes}) QCOMPARE(label->text(), QStringLiteral("old"));
    QCOMPARE(env.alerts, 0);
    QVERIFY(!preview.filePanel()->isVisibleTo(&screen));
  }

  void dateAndTimeHaveThreeBlanksBetween() {
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    QCOMPARE(DateTimeText(QDateTime(QDate(2016, 11, 5), QTime(14, 2, 33)), british),
             QStringLiteral("05/11/2016   14:02:33"));
    // At exactly midnight the platform's text has no time part, and is shown whole.
    QCOMPARE(DateTimeText(QDateTime(QDate(2016, 11, 5), QTime(0, 0)), british), QStringLiteral("05/11/2016"));
  }

  // Whatever blanks a locale's short date holds, and whatever its long time adds, the text is the
  // date, three blanks and the time, with no time zone.
  void dateAndTimeInEveryLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    // Each row pairs a locale with its expected text. The Hungarian date holds blanks of its own
    // and ends in a dot, yet exactly three blanks separate it from the time.
    QTest::newRow("C") << QLocale::c() << "5 Nov 2016   14:02:33";
    QTest::newRow("Hungarian") << QLocale(QLocale::Hungarian, QLocale::Hungary) << "2016. 11. 05.   14:02:33";
    // US English keeps its twelve-hour time with PM, which is not a time zone.
    QTest::newRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates) << "11/5/16   2:02:33 PM";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "05.11.16   14:02:33";
  }
  void dateAndTimeInEveryLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    const QDateTime when(QDate(2016, 11, 5), QTime(14, 2, 33));
    const QString text = DateTimeText(when, locale);
    QCOMPARE(text, expected);
    // The zone abbreviation for this moment in the machine's own zone must not appear anywhere in
    // the text.
    QVERIFY(!text.contains(when.timeZoneAbbreviation()));
  }

  // A picture of one bit a pixel (scanned worksheets, line drawings) keeps the colours of its
  // palette in the preview: the left half dark blue, the right half yellow.
  void oneBitPictureKeepsItsColours_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("PNG") << QByteArray("PNG");
    QTest::newRow("BMP") << QByteArray("BMP");
  }
  void oneBitPictureKeepsItsColours() {
    QFETCH(QByteArray, format);
    TestEnvironment env;
    const QColor blue(0x1E, 0x3C, 0x8C), yellow(0xF0, 0xC8, 0x28);
    QImage drawing(600, 450, QImage::Format_Mono);
    // Colour index 0 is the blue and 1 the yellow, and pixels left of the middle get index 0.
    drawing.setColorTable({blue.rgb(), yellow.rgb()});
    for (int y = 0; y < drawing.height(); ++y)
      for (int x = 0; x < drawing.width(); ++x) drawing.setPixel(x, y, x < drawing.width() / 2 ? 0 : 1);
    // The file's suffix is the format in lower case, giving worksheet.png or worksheet.bmp.
    const QString path = env.folder() + "worksheet." + QString::fromLatin1(format).toLower();
    QVERIFY(drawing.save(path, format.constData()));
    // This confirms the file on disk really holds one bit a pixel and was not widened by the
    // writer.
    QCOMPARE(QImageReader(path).imageFormat(), QImage::Format_Mono);  // stored with one bit a pixel

    QWidget screen;
    FilePreview preview(&screen, SetupLike);
    QVERIFY(preview.classifyAndPreview(path, true));
    // A picture this large is read off the screen's thread: it arrives a moment later.
    QTRY_VERIFY(!preview.picture()->pixmap().isNull());
    const QImage shown = preview.picture()->pixmap().toImage();
    // A 600x450 picture scaled to 211 wide is 158.25 tall, shown as 158.
    QCOMPARE(shown.size(), QSize(211, 158));
    // The samples are taken at a quarter and three quarters of the width, well away from the edge
    // between the halves.
    QCOMPARE(shown.pixelColor(shown.width() / 4, shown.height() / 2), blue);
    QCOMPARE(shown.pixelColor(shown.width() * 3 / 4, shown.height() / 2), yellow);
  }
};

// QTEST_MAIN creates the application and runs each private slot as a test, with each _data slot
// feeding its test first.
QTEST_MAIN(TestClassification)
#include "test_classification.moc"
