// The screens beside plain Qt doing the same job (the floors): the Run and Setup screens shown
// with a 400-entry lesson (floor: a table filled from the lesson's entries), the library opened
// (floor: a tree filled from the lesson headers), Up and Down on row 200 of 400, and Space on the
// Run screen. The "SlowShare" cases put the lesson folder behind the bench's file-system shim,
// which adds 2 ms to every open, stat and folder read there, as a school's network share does.
#include "BenchFolder.h"
#include "LessonOverviewDialog.h"
#include "LibraryGrid.h"
#include "LibraryWindow.h"
#include "RunScreen.h"
#include "SetupScreen.h"
#include "platform.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QPaintEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <cstdio>
#include <memory>

namespace {
// The files a lesson's entries name, outside the lesson folder (on the local disk, also when the
// lesson folder is on the slow share): a mix of the kinds a teacher uses, none a picture.
class EntryFiles {
 public:
  EntryFiles() {
    static const char* const kinds[] = {"pdf", "pptx", "docx", "xlsx"};
    for (int i = 0; i < MaxPlayEntries; ++i) {
      const QString name =
          QStringLiteral("Entry %1.%2").arg(i + 1, 3, 10, QLatin1Char('0')).arg(kinds[i % 4]);
      QFile file(QDir(dir_.path()).filePath(name));
      file.open(QIODevice::WriteOnly);
      file.write("entry");
      names_ << name;
      paths_ << QDir::toNativeSeparators(file.fileName());
    }
  }
  // Lesson `number` in `folder`, of `entries` entries naming these files.
  void writeLesson(BenchFolder& folder, int number, int entries, const char* category = "Science") const {
    QByteArray bytes = BenchFolder::LessonImage(number, entries, category, '\0');
    for (int i = 0; i < entries; ++i) {
      auto* entry = reinterpret_cast<PlayEntry*>(bytes.data() + HeaderSize + i * EntrySize);
      std::snprintf(entry->title, sizeof entry->title, "%s", names_[i].toLatin1().constData());
      std::snprintf(entry->path, sizeof entry->path, "%s", paths_[i].toLatin1().constData());
    }
    folder.writeBytes(number, bytes);
  }

 private:
  QTemporaryDir dir_;
  QStringList names_, paths_;
};

const EntryFiles& entryFiles() {
  static const EntryFiles* files = new EntryFiles;
  return *files;
}

bool slowShareInPlace(benchmark::State& state) {
  if (dlsym(RTLD_DEFAULT, "orvane_slowfs_loaded")) return true;
  state.SkipWithError("the slow-share shim is not preloaded");
  return false;
}

// The platform answers quietly: no sound, no program started, every message answered OK.
void quietPlatform() {
  platform::hooks().playAlert = [] {};
  platform::hooks().startFile = [](const QString&) {};
  platform::hooks().openWithDesktop = [](const QString&) {};
  platform::hooks().runMessage = [](const platform::Message&) { return platform::Answer::Ok; };
}

// Counts the paint events of a widget and its children, and the pixels they cover.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* top) : top_(top) { qApp->installEventFilter(this); }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // The named widget may be a window of its own, such as a progress window over the watched one.
    if (!named.isEmpty() && (widget->objectName() == named ||
                             (widget->parentWidget() && widget->parentWidget()->objectName() == named)))
      namedPainted = true;
    if (widget != top_ && !top_->isAncestorOf(widget)) return false;
    ++paints;
    for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
      pixels += qint64(rect.width()) * rect.height();
    if (widget == onlyOf) only += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  void reset() {
    paints = 0;
    pixels = 0;
    only = QRegion();
  }
  void waitForPaint() {
    while (paints == 0) QCoreApplication::processEvents(QEventLoop::AllEvents);
  }

  int paints = 0;
  qint64 pixels = 0;
  QWidget* onlyOf = nullptr;  // a widget whose painted region is kept
  QRegion only;
  QString named;  // a widget whose painting is noted
  bool namedPainted = false;

 private:
  QWidget* top_;
};

// Lets every paint that is due happen: Qt gathers repaints for a few milliseconds before painting,
// so one pass of the event loop is not enough to see them all.
void settle() {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 30) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

qint64 area(const QRegion& region) {
  qint64 pixels = 0;
  for (const QRect& rect : region) pixels += qint64(rect.width()) * rect.height();
  return pixels;
}

// Shows a screen, lets it paint once, and hides it again.
void showPaintHide(QWidget& screen) {
  PaintWatch watch(&screen);
  screen.show();
  watch.waitForPaint();
  screen.hide();
  QCoreApplication::processEvents();
}

// Plain Qt: a dialog with a table, filled from a lesson file read with fread.
class TableFloor {
 public:
  TableFloor(QSize size, QRect gridGeometry) {
    dialog_.setFixedSize(size);
    table_ = new QTableWidget(0, 6, &dialog_);
    table_->setGeometry(gridGeometry);
    for (int hidden : {0, 2, 3}) table_->setColumnHidden(hidden, true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    location_ = new QLabel(&dialog_);
    location_->setGeometry(16, gridGeometry.bottom() + 6, gridGeometry.width(), 36);
    // The kind of the highlighted file, as a picture of the screen's icon size.
    kind_ = new QLabel(&dialog_);
    kind_->setGeometry(gridGeometry.right() + 90, gridGeometry.top(), 128, 128);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int i = 0; i < 4; ++i) {
      kindIcons_[i] = QPixmap(128, 128);
      kindIcons_[i].fill(colours[i]);
    }
  }
  void fill(const QString& lessonPath) {
    static LessonRecord lesson;
    std::FILE* file = std::fopen(QFile::encodeName(lessonPath).constData(), "rb");
    const std::size_t bytes = std::fread(&lesson, 1, HeaderSize + MaxPlayEntries * EntrySize, file);
    std::fclose(file);
    const int count = int((bytes - HeaderSize) / EntrySize);
    table_->setRowCount(0);
    table_->setRowCount(count);
    for (int i = 0; i < count; ++i) {
      const QString title = QString::fromLatin1(lesson.entries[i].title);
      table_->setItem(i, 1, new QTableWidgetItem(QString::number(i + 1)));
      table_->setItem(i, 2, new QTableWidgetItem(QString::fromLatin1(lesson.entries[i].path)));
      table_->setItem(i, 4, new QTableWidgetItem(title));
      table_->setItem(i, 5, new QTableWidgetItem(title.section(QLatin1Char('.'), -1).toUpper()));
    }
  }
  void show(const QString& lessonPath) {
    fill(lessonPath);
    showPaintHide(dialog_);
  }
  QDialog dialog_;
  QTableWidget* table_;
  QLabel* location_;
  QLabel* kind_;
  QPixmap kindIcons_[4];
};

const QRect RunGrid(16, 148, 424, 280), SetupGrid(300, 150, 340, 300);

// A play-list screen shown on a lone 400-entry lesson, painted and hidden again.
template <class Screen>
void screenShown(benchmark::State& state, bool slow) {
  if (slow && !slowShareInPlace(state)) return;
  quietPlatform();
  BenchFolder folder(slow);
  entryFiles().writeLesson(folder, 1, MaxPlayEntries);
  WorkingLesson work{1, {}};
  Screen screen(nullptr, work);
  for (auto _ : state) showPaintHide(screen);
  platform::resetHooks();
}
void BM_RunScreenShown_Lone400(benchmark::State& state) { screenShown<RunScreen>(state, false); }
BENCHMARK(BM_RunScreenShown_Lone400)->Unit(benchmark::kMillisecond);
void BM_RunScreenShown_Lone400_SlowShare(benchmark::State& state) { screenShown<RunScreen>(state, true); }
BENCHMARK(BM_RunScreenShown_Lone400_SlowShare)->Unit(benchmark::kMillisecond)->Iterations(10);
void BM_SetupScreenShown_400(benchmark::State& state) { screenShown<SetupScreen>(state, false); }
BENCHMARK(BM_SetupScreenShown_400)->Unit(benchmark::kMillisecond);
void BM_SetupScreenShown_400_SlowShare(benchmark::State& state) { screenShown<SetupScreen>(state, true); }
BENCHMARK(BM_SetupScreenShown_400_SlowShare)->Unit(benchmark::kMillisecond)->Iterations(10);

// What the Run screen shows around its list, as plain Qt widgets at the same places: the title,
// the lesson's name and its buttons, the list's caption and count, Up, Down, Delete and Verify, a
// kind picture, the big play button in its colours and the six buttons under it, the status line.
void addRunScreenControls(QDialog& dialog) {
  auto label = [&dialog](const QString& text, QRect geometry, int points = 0, bool bold = false) {
    auto* label = new QLabel(text, &dialog);
    label->setGeometry(geometry);
    if (points > 0) {
      QFont font = label->font();
      font.setPointSize(points);
      font.setBold(bold);
      label->setFont(font);
    }
    return label;
  };
  auto button = [&dialog](const char* caption, QRect geometry) {
    auto* button = new QPushButton(QString::fromLatin1(caption), &dialog);
    button->setGeometry(geometry);
    return button;
  };
  label(QStringLiteral("Run"), QRect(16, 8, 76, 48), 26, true);
  label(QStringLiteral("Orvane"), QRect(96, 8, 170, 48), 26);
  auto* name = label(QStringLiteral("Forces"), QRect(82, 70, 392, 28), 11, true);
  name->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label(QStringLiteral("Lesson:"), QRect(16, 70, 64, 28), 10, true);
  button("Select", QRect(482, 70, 84, 28));
  button("Rename lesson", QRect(572, 70, 120, 28));
  label(QStringLiteral("You can change the lesson by clicking 'Select' and selecting a different one."),
        QRect(16, 102, 600, 18));
  label(QStringLiteral("Play-List: File-names loaded for this Lesson:"), QRect(16, 128, 320, 18), 9, true);
  label(QStringLiteral("(400)"), QRect(336, 128, 60, 18), 9, true);
  button("Up", QRect(448, 148, 66, 28));
  button("Down", QRect(448, 180, 66, 28));
  button("Delete", QRect(448, 224, 66, 28));
  button("Verify", QRect(448, 268, 66, 28));
  QPixmap kind(128, 128);
  kind.fill(Qt::blue);
  label(QString(), QRect(575, 151, 128, 128))->setPixmap(kind);
  auto* play = button("Play the next one", QRect(530, 318, 212, 58));
  play->setStyleSheet(
      QStringLiteral("QPushButton { background: #D9FFD9; border: 1px solid #3C8C3C; color: #1E5A1E; }"));
  button("Re-play", QRect(530, 384, 104, 30));
  button("Re-start", QRect(638, 384, 104, 30));
  button("Lesson strip", QRect(530, 428, 104, 30));
  button("Phone remote", QRect(638, 428, 104, 30));
  label(QStringLiteral("From any program: Ctrl+Alt+PgDown plays the next entry."), QRect(16, 474, 498, 32),
        8);
  button("Help", QRect(530, 474, 104, 30));
  button("Close", QRect(638, 474, 104, 30));
}

void tableFloorShown(benchmark::State& state, bool slow, QSize size, QRect grid, bool wholeWindow = false) {
  if (slow && !slowShareInPlace(state)) return;
  BenchFolder folder(slow);
  entryFiles().writeLesson(folder, 1, MaxPlayEntries);
  TableFloor floor(size, grid);
  if (wholeWindow) addRunScreenControls(floor.dialog_);
  const QString path = LessonFilePath(1);
  for (auto _ : state) floor.show(path);
}
void BM_Floor_TableShown_400_RunSize(benchmark::State& state) {
  tableFloorShown(state, false, QSize(756, 513), RunGrid);
}
BENCHMARK(BM_Floor_TableShown_400_RunSize)->Unit(benchmark::kMillisecond);
void BM_Floor_RunWindowShown_400(benchmark::State& state) {
  tableFloorShown(state, false, QSize(756, 513), RunGrid, true);
}
BENCHMARK(BM_Floor_RunWindowShown_400)->Unit(benchmark::kMillisecond);
void BM_Floor_TableShown_400_SetupSize(benchmark::State& state) {
  tableFloorShown(state, false, QSize(760, 520), SetupGrid);
}
BENCHMARK(BM_Floor_TableShown_400_SetupSize)->Unit(benchmark::kMillisecond);
void BM_Floor_TableShown_400_RunSize_SlowShare(benchmark::State& state) {
  tableFloorShown(state, true, QSize(756, 513), RunGrid);
}
BENCHMARK(BM_Floor_TableShown_400_RunSize_SlowShare)->Unit(benchmark::kMillisecond)->Iterations(10);

// The library of `lessons` lessons of 20 entries in 12 categories.
void writeLibrary(BenchFolder& folder, int lessons) {
  static const char* const categories[] = {"Science", "Maths", "maths",  "English", "History", "Geography",
                                           "Art",     "Music", "French", "Forces",  "Plants",  "Poems"};
  for (int n = 1; n <= lessons; ++n) entryFiles().writeLesson(folder, n, 20, categories[n % 12]);
}

// A window that reads the library, made, shown until `ready`, closed and destroyed. Counted:
// whether the progress widget named `progress` was painted.
template <class Window, class Ready>
void libraryWindowOpened(benchmark::State& state, int lessons, bool slow, const QString& progress,
                         Ready ready) {
  if (slow && !slowShareInPlace(state)) return;
  BenchFolder folder(slow);
  writeLibrary(folder, lessons);
  bool progressShown = false;
  for (auto _ : state) {
    Window window(nullptr);
    PaintWatch watch(&window);
    watch.named = progress;
    window.show();
    watch.waitForPaint();
    while (!ready(window)) QCoreApplication::processEvents(QEventLoop::AllEvents);
    window.hide();
    QCoreApplication::processEvents();
    progressShown = progressShown || watch.namedPainted;
  }
  state.counters["progress_shown"] = progressShown ? 1 : 0;
}

// The library as Select opens it, until its list is filled.
void libraryOpened(benchmark::State& state, int lessons, bool slow) {
  libraryWindowOpened<LibraryWindow>(
      state, lessons, slow, QStringLiteral("LibraryProgress"),
      [](LibraryWindow& library) { return library.lessonGrid()->topLevelItemCount() > 0; });
}
void BM_LibraryOpened_1(benchmark::State& state) { libraryOpened(state, 1, false); }
BENCHMARK(BM_LibraryOpened_1)->Unit(benchmark::kMillisecond);
void BM_LibraryOpened_1000(benchmark::State& state) { libraryOpened(state, 1000, false); }
BENCHMARK(BM_LibraryOpened_1000)->Unit(benchmark::kMillisecond);
void BM_LibraryOpened_1000_SlowShare(benchmark::State& state) { libraryOpened(state, 1000, true); }
BENCHMARK(BM_LibraryOpened_1000_SlowShare)->Unit(benchmark::kMillisecond)->Iterations(3);

// The lesson overview, as "New lesson" opens it: it needs the library's categories before it can
// be used, and has them once it is painted.
void overviewOpened(benchmark::State& state, int lessons, bool slow) {
  libraryWindowOpened<LessonOverviewDialog>(state, lessons, slow, QStringLiteral("LibraryReadingProgress"),
                                            [](LessonOverviewDialog&) { return true; });
}
void BM_OverviewOpened_1000(benchmark::State& state) { overviewOpened(state, 1000, false); }
BENCHMARK(BM_OverviewOpened_1000)->Unit(benchmark::kMillisecond);
void BM_OverviewOpened_1000_SlowShare(benchmark::State& state) { overviewOpened(state, 1000, true); }
BENCHMARK(BM_OverviewOpened_1000_SlowShare)->Unit(benchmark::kMillisecond)->Iterations(3);

// Plain Qt: the folder listed, each header read with fread, a tree of categories and names.
// With `wholeWindow`, the dialog also holds what the library window shows around its list, as plain
// Qt would: a line of text above, a scroll bar that is always there, the row of four buttons, the
// note and the Close button.
void treeFloorOpened(benchmark::State& state, int lessons, bool slow, bool wholeWindow = false) {
  if (slow && !slowShareInPlace(state)) return;
  BenchFolder folder(slow);
  writeLibrary(folder, lessons);
  for (auto _ : state) {
    QDialog dialog;
    dialog.setFixedSize(460, 560);
    auto* tree = new QTreeWidget(&dialog);
    tree->setGeometry(8, 30, 444, 440);
    tree->setColumnCount(3);
    if (wholeWindow) {
      (new QLabel(QStringLiteral("<b>Click on the lesson you wish to select ...</b>"), &dialog))->move(8, 8);
      tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      const char* const captions[] = {"Open all", "Close all", "Check all lessons", "Unpack a lesson…"};
      for (int i = 0; i < 4; ++i)
        (new QPushButton(QString::fromUtf8(captions[i]), &dialog))->setGeometry(8 + i * 110, 476, 104, 24);
      (new QLabel(QStringLiteral("Note: lessons are stored under their categories.\nYou can open or close a "
                                 "category by clicking on it."),
                  &dialog))
          ->setGeometry(8, 506, 340, 40);
      (new QPushButton(QStringLiteral("Close"), &dialog))->setGeometry(360, 516, 90, 26);
    }
    QMap<QString, QTreeWidgetItem*> groups;
    const QDir lessonFolder(folder.lessonFolder());
    for (const QString& name :
         lessonFolder.entryList({QStringLiteral("LES_*.VQL")}, QDir::Files, QDir::Name)) {
      LessonHeader header;
      std::FILE* file = std::fopen(QFile::encodeName(lessonFolder.filePath(name)).constData(), "rb");
      const bool read = std::fread(&header, 1, HeaderSize, file) == std::size_t(HeaderSize);
      std::fclose(file);
      if (!read) continue;
      header.name[100] = header.category[40] = 0;
      QTreeWidgetItem*& group = groups[QString::fromLatin1(header.category)];
      if (!group) group = new QTreeWidgetItem({QString::fromLatin1(header.category)});
      auto* item = new QTreeWidgetItem({QString::fromLatin1(header.name), name.mid(4, name.size() - 8)});
      item->setForeground(0, QColor(0x80, 0, 0));
      group->addChild(item);
    }
    tree->addTopLevelItems(groups.values());
    tree->expandAll();
    showPaintHide(dialog);
  }
}
void BM_Floor_TreeOpened_1(benchmark::State& state) { treeFloorOpened(state, 1, false); }
BENCHMARK(BM_Floor_TreeOpened_1)->Unit(benchmark::kMillisecond);
void BM_Floor_TreeOpened_1000(benchmark::State& state) { treeFloorOpened(state, 1000, false); }
BENCHMARK(BM_Floor_TreeOpened_1000)->Unit(benchmark::kMillisecond);
void BM_Floor_TreeOpened_1000_SlowShare(benchmark::State& state) { treeFloorOpened(state, 1000, true); }
BENCHMARK(BM_Floor_TreeOpened_1000_SlowShare)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_Floor_LibraryWindowOpened_1(benchmark::State& state) { treeFloorOpened(state, 1, false, true); }
BENCHMARK(BM_Floor_LibraryWindowOpened_1)->Unit(benchmark::kMillisecond);
void BM_Floor_LibraryWindowOpened_1000(benchmark::State& state) { treeFloorOpened(state, 1000, false, true); }
BENCHMARK(BM_Floor_LibraryWindowOpened_1000)->Unit(benchmark::kMillisecond);

// After a move: with `repaint`, until the grid is painted again (timed); else the paint is let
// through untimed.
void settleAfterMove(benchmark::State& state, PaintWatch& watch, bool repaint) {
  if (repaint) return watch.waitForPaint();
  state.PauseTiming();
  QCoreApplication::processEvents();
  state.ResumeTiming();
}

// The Run screen shown on a lesson of 400 entries, with the desktop answering nothing; the platform
// is itself again once it goes.
struct ShownRunScreen {
  BenchFolder folder;
  WorkingLesson work{1, {}};
  std::unique_ptr<RunScreen> screen;
  ShownRunScreen() {
    quietPlatform();
    entryFiles().writeLesson(folder, 1, MaxPlayEntries);
    screen = std::make_unique<RunScreen>(nullptr, work);
    screen->show();
    QCoreApplication::processEvents();
  }
  ~ShownRunScreen() {
    screen.reset();
    platform::resetHooks();
  }
};

// Up on row 200 of 400 and Down back again, in turn; with `repaint`, each until the grid is
// painted again.
void upAndDown(benchmark::State& state, bool repaint) {
  ShownRunScreen shown;
  RunScreen& screen = *shown.screen;
  screen.selectRow(200);
  auto* grid = screen.findChild<QTableWidget*>(QStringLiteral("Grid1"));
  PaintWatch watch(grid);
  QCoreApplication::processEvents();
  bool up = true;
  for (auto _ : state) {
    watch.reset();
    if (up)
      screen.moveEntryUp();
    else
      screen.moveEntryDown();
    up = !up;
    settleAfterMove(state, watch, repaint);
  }
}
void BM_UpDownRow200Of400_Handler(benchmark::State& state) { upAndDown(state, false); }
BENCHMARK(BM_UpDownRow200Of400_Handler)->Unit(benchmark::kMicrosecond);
void BM_UpDownRow200Of400_WithRepaint(benchmark::State& state) { upAndDown(state, true); }
BENCHMARK(BM_UpDownRow200Of400_WithRepaint)->Unit(benchmark::kMicrosecond);

// Plain Qt: the two rows' texts exchanged and the current row moved.
void floorUpAndDown(benchmark::State& state, bool repaint) {
  BenchFolder folder;
  entryFiles().writeLesson(folder, 1, MaxPlayEntries);
  TableFloor floor(QSize(756, 513), RunGrid);
  floor.fill(LessonFilePath(1));
  floor.dialog_.show();
  QCoreApplication::processEvents();
  QTableWidget* table = floor.table_;
  table->setCurrentCell(199, 1);
  PaintWatch watch(table);
  QCoreApplication::processEvents();
  bool up = true;
  for (auto _ : state) {
    watch.reset();
    const int row = table->currentRow(), other = up ? row - 1 : row + 1;
    for (int column : {2, 4, 5}) {
      const QString text = table->item(row, column)->text();
      table->item(row, column)->setText(table->item(other, column)->text());
      table->item(other, column)->setText(text);
    }
    table->setCurrentCell(other, 1);
    up = !up;
    settleAfterMove(state, watch, repaint);
  }
}
void BM_Floor_UpDownRow200Of400_Handler(benchmark::State& state) { floorUpAndDown(state, false); }
BENCHMARK(BM_Floor_UpDownRow200Of400_Handler)->Unit(benchmark::kMicrosecond);
void BM_Floor_UpDownRow200Of400_WithRepaint(benchmark::State& state) { floorUpAndDown(state, true); }
BENCHMARK(BM_Floor_UpDownRow200Of400_WithRepaint)->Unit(benchmark::kMicrosecond);

// Space on the Run screen with row 200 highlighted: the entry is played and the highlight moves
// on. Counted: the pixels painted in the grid and in the whole screen.
void BM_SpaceOnRunScreen(benchmark::State& state) {
  ShownRunScreen shown;
  RunScreen& screen = *shown.screen;
  auto* grid = screen.findChild<QTableWidget*>(QStringLiteral("Grid1"));
  PaintWatch watch(&screen);
  watch.onlyOf = grid->viewport();
  qint64 gridPixels = 0, screenPixels = 0;
  for (auto _ : state) {
    state.PauseTiming();
    screen.selectRow(200);
    settle();
    watch.reset();
    state.ResumeTiming();
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(grid, &space);
    watch.waitForPaint();
    state.PauseTiming();
    settle();
    state.ResumeTiming();
    gridPixels += area(watch.only);
    screenPixels += watch.pixels;
  }
  state.counters["grid_kpx"] = double(gridPixels) / 1000.0 / double(state.iterations());
  state.counters["screen_kpx"] = double(screenPixels) / 1000.0 / double(state.iterations());
}
BENCHMARK(BM_SpaceOnRunScreen)->Unit(benchmark::kMicrosecond);

// Plain Qt: the next row made current, its location shown under the table and its kind beside.
void BM_Floor_SpaceOnTable(benchmark::State& state) {
  BenchFolder folder;
  entryFiles().writeLesson(folder, 1, MaxPlayEntries);
  TableFloor floor(QSize(756, 513), RunGrid);
  floor.fill(LessonFilePath(1));
  floor.dialog_.show();
  QCoreApplication::processEvents();
  QTableWidget* table = floor.table_;
  PaintWatch watch(&floor.dialog_);
  watch.onlyOf = table->viewport();
  qint64 gridPixels = 0, screenPixels = 0;
  for (auto _ : state) {
    state.PauseTiming();
    table->setCurrentCell(199, 1);
    floor.location_->setText(QStringLiteral("File location = ") + table->item(199, 2)->text());
    floor.kind_->setPixmap(floor.kindIcons_[199 % 4]);
    settle();
    watch.reset();
    state.ResumeTiming();
    table->setCurrentCell(200, 1);
    floor.location_->setText(QStringLiteral("File location = ") + table->item(200, 2)->text());
    floor.kind_->setPixmap(floor.kindIcons_[200 % 4]);
    watch.waitForPaint();
    state.PauseTiming();
    settle();
    state.ResumeTiming();
    gridPixels += area(watch.only);
    screenPixels += watch.pixels;
  }
  state.counters["grid_kpx"] = double(gridPixels) / 1000.0 / double(state.iterations());
  state.counters["screen_kpx"] = double(screenPixels) / 1000.0 / double(state.iterations());
}
BENCHMARK(BM_Floor_SpaceOnTable)->Unit(benchmark::kMicrosecond);
}  // namespace
