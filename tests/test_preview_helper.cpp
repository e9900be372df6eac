// Previews read by the helper program: a document that never finishes, one that crashes its reader
// and a choice made while the helper is busy each cost one preview; the helper is ended, no process of
// it is left, and the next PDF previews as usual.
#include "FilePreview.h"
#include "PreviewProcess.h"
#include "support/MadeFiles.h"
#include "support/TestEnvironment.h"

#include <signal.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QThreadPool>
#include <QtTest>

namespace {
const PreviewSetting RunLike{QSize(198, 146), false, true, true};
const QColor Red(200, 30, 30);

// A damaged PDF whose page tree lists itself as its only page: Qt's PDF module never finishes it.
QString makeSelfNamingPdf(const QString& path) {
  const QByteArray objects[] = {"<< /Type /Catalog /Pages 2 0 R >>",
                                "<< /Type /Pages /Kids [2 0 R] /Count 1 >>"};
  QByteArray body = "%PDF-1.4\n";
  QList<qsizetype> offsets;
  for (int n = 0; n < 2; ++n) {
    offsets << body.size();
    body += QByteArray::number(n + 1) + " 0 obj\n" + objects[n] + "\nendobj\n";
  }
  const qsizetype xref = body.size();
  body += "xref\n0 3\n0000000000 65535 f \n";
  for (qsizetype offset : offsets) body += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
  body += "trailer\n<< /Size 3 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size()) return QString();
  return path;
}

// Whether the process is running: neither gone nor ended and waiting to be collected (a zombie).
bool isRunning(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.readAll();  // "pid (name) state ..."
  return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

// The helper programs that this process has started and that are still running.
int runningHelpers() {
  int running = 0;
  const QString tasks = QStringLiteral("/proc/%1/task").arg(QCoreApplication::applicationPid());
  for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile children(tasks + QLatin1Char('/') + task + QStringLiteral("/children"));
    if (!children.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& child : children.readAll().simplified().split(' ')) {
      QFile name(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(child)));
      if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "orvane-preview" &&
          isRunning(child.toLongLong()))
        ++running;
    }
  }
  return running;
}

// Ends the helper kept warm by an earlier case, so that the next preview starts a new one.
void endRunningHelper() {
  if (const qint64 helper = PreviewProcess::shared().helperId()) ::kill(pid_t(helper), SIGKILL);
  QTRY_COMPARE(PreviewProcess::shared().helperId(), 0);
}

QColor previewCentre(const FilePreview& preview) {
  const QImage image = preview.picture()->pixmap().toImage();
  return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

bool near(QColor a, QColor b) {
  return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}
}  // namespace

class TestPreviewHelper : public QObject {
  Q_OBJECT
 private slots:
  // Given up at the time limit with the teacher told, the helper stuck in it ended, and the next
  // PDF, then the same damaged one again, handled as any other.
  void pdfThatNeverFinishesIsGivenUp() {
    TestEnvironment env;
    const QString loop = makeSelfNamingPdf(env.folder() + "loop.pdf");
    const QString fractions = MakePdf(env.folder() + "Fractions.pdf", 3, Red);
    QWidget screen;
    FilePreview preview(&screen, RunLike);
    preview.classifyAndPreview(loop, true);
    QVERIFY(preview.previewPending());
    QTRY_VERIFY(PreviewProcess::shared().reading());
    QTRY_VERIFY_WITH_TIMEOUT(!preview.previewPending(), 8000);
    QCOMPARE(env.messageTitles(), QStringList{"Picture not shown"});
    QVERIFY(env.messages[0].content.startsWith("This file takes too long to read"));
    QTRY_COMPARE(runningHelpers(), 0);
    QCOMPARE(PreviewProcess::shared().helperId(), 0);
    // Nor is a thread of Orvane's left on it.
    QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
    // Chosen again, it is not read again.
    preview.classifyAndPreview(loop, true);
    QVERIFY(!preview.previewPending());

    preview.classifyAndPreview(fractions, true);
    QTRY_VERIFY(near(previewCentre(preview), Red));
    QCOMPARE(env.messages.size(), 1);
  }

  // A page's unprinted paper, which a PDF leaves transparent, is shown white as a reader shows it.
  void pageIsShownOnWhitePaper() {
    TestEnvironment env;
    const QString path = env.folder() + "square.pdf";
    {
      QPdfWriter writer(path);
      writer.setPageSize(QPageSize(QPageSize::A4));
      writer.setPageMargins(QMarginsF());
      writer.setResolution(72);
      QPainter painter(&writer);
      const QRect page = painter.viewport();
      painter.fillRect(QRect(page.center() - QPoint(60, 60), QSize(120, 120)), Red);
    }
    QWidget screen;
    FilePreview preview(&screen, RunLike);
    preview.classifyAndPreview(path, true);
    QTRY_VERIFY(near(previewCentre(preview), Red));
    const QImage image = preview.picture()->pixmap().toImage();
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
    QCOMPARE(image.pixelColor(image.width() - 3, image.height() - 3), QColor(Qt::white));
    QCOMPARE(env.messages.size(), 0);
  }

  // A screen that closes while its preview is read takes the helper reading it along.
  void closingTheScreenEndsTheHelper() {
    TestEnvironment env;
    const QString loop = makeSelfNamingPdf(env.folder() + "loop.pdf");
    {
      QWidget screen;
      FilePreview preview(&screen, RunLike);
      preview.classifyAndPreview(loop, true);
      QTRY_VERIFY(PreviewProcess::shared().reading());
    }
    QTRY_COMPARE(runningHelpers(), 0);
    QCOMPARE(env.messages.size(), 0);
  }

  // A PDF that crashes its reader, made here: the helper, which reads it, is brought down by its
  // bytes. That preview is given up at once with the teacher told, no helper is left, and the next
  // PDF is read by a new helper.
  void pdfThatCrashesItsReaderCostsOnePreview() {
    TestEnvironment env;
    const QString crashing = MakePdf(env.folder() + "crashing.pdf", 1, Red);
    QFile marked(crashing);
    QVERIFY(marked.open(QIODevice::Append));
    marked.write("%Orvane test: this document crashes its reader\n");
    marked.close();
    const QString fractions = MakePdf(env.folder() + "Fractions.pdf", 3, Red);
    // Helpers started from now on read through the crashing reader; one already running does not.
    endRunningHelper();
    qputenv("LD_PRELOAD", ORVANE_CRASHING_READER);
    QWidget screen;
    FilePreview preview(&screen, RunLike);
    preview.classifyAndPreview(crashing, true);
    // Well before the time limit, and told as a reader that ended, not as a damaged document.
    QTRY_VERIFY_WITH_TIMEOUT(!preview.previewPending(), 2000);
    qunsetenv("LD_PRELOAD");
    QCOMPARE(env.messageTitles(), QStringList{"Picture not shown"});
    QVERIFY(env.messages[0].content.startsWith("This file could not be read"));
    QTRY_COMPARE(runningHelpers(), 0);
    QCOMPARE(PreviewProcess::shared().helperId(), 0);

    preview.classifyAndPreview(fractions, true);
    QTRY_VERIFY(near(previewCentre(preview), Red));
    QCOMPARE(env.messages.size(), 1);
  }

  // The teacher moves on while the helper is stuck in a document: the helper is ended then and
  // there, and the next PDF previews long before the stuck one would have been given up.
  void movingOnEndsTheHelperAtOnce() {
    TestEnvironment env;
    const QString loop = makeSelfNamingPdf(env.folder() + "loop.pdf");
    const QString fractions = MakePdf(env.folder() + "Fractions.pdf", 3, Red);
    QWidget screen;
    FilePreview preview(&screen, RunLike);
    preview.classifyAndPreview(loop, true);
    QTRY_VERIFY(PreviewProcess::shared().reading());
    const qint64 stuck = PreviewProcess::shared().helperId();
    preview.classifyAndPreview(fractions, true);
    QTRY_VERIFY_WITH_TIMEOUT(near(previewCentre(preview), Red), 3000);
    QTRY_VERIFY(!isRunning(stuck));
    QCOMPARE(runningHelpers(), 1);  // the one that read Fractions, kept for the next preview
    QCOMPARE(env.messages.size(), 0);
  }
};

QTEST_MAIN(TestPreviewHelper)
#include "test_preview_helper.moc"
