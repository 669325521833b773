// Puzzles and digits put into the sheet without the popup menu: dropped
// files, keys typed over a grid, a pasted puzzle, and a file named when the
// program starts.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>

#include "platform/TextFiles.h"
#include "print_sheet/SheetGrids.h"
#include "puzzle_files/PuzzleFile.h"
#include "puzzle_files/PuzzleText.h"
#include "tests/print_sheet/SamplePuzzles.h"
#include "tests/sheet_window/WindowFixture.h"
#include "tests/support/SpecialFiles.h"

namespace pressik::sheet_test {
namespace {

using puzzle_files::DigitGrid;

// The top-left sheet pixel of grid cell (row, col) of grid g, grids counted
// row by row from the top left (0 to 5).
QPoint CellPixel(int g, int row, int col) {
    // Each grid takes ten cells of 28 pixels each way, nine cells and a gap, after a 10-pixel
    // margin; g % 2 is its column of grids and g / 2 its row. Example: g 3, cell (4, 4) gives 28 *
    // 14 + 10 = 402 both ways.
    return {28 * (10 * (g % 2) + col) + 10, 28 * (10 * (g / 2) + row) + 10};
}
QPoint CellMiddle(int g, int row, int col) {
    // Half a cell in, away from every grid line.
    return CellPixel(g, row, col) + QPoint(14, 14);
}

SheetDigits WithGrid(SheetDigits digits, int g, const DigitGrid& givens) {
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            // In table cells grid g starts at row 10 * (g / 2) and column 10 * (g % 2), and index
            // 9 of each ten-cell block is the gap; the table comes in by value and goes back
            // changed.
            digits[10 * (g / 2) + r][10 * (g % 2) + c] = givens[r][c];
        }
    }
    return digits;
}

// What the sheet shows for a table: the tile of every digit, and the blank
// tile on every place of the grid g that was drawn whole (-1: none).
QImage PictureOf(const SheetDigits& digits, int drawnGrid = -1) {
    std::vector<std::tuple<int, int, int>> tiles;
    for (int r = 0; r < sheetRows; ++r) {
        for (int c = 0; c < sheetCols; ++c) {
            // Rows and columns 9 of each block are gaps, so only the 81 cells of grid drawnGrid
            // count as drawn.
            const bool drawn = drawnGrid >= 0 && r / 10 == drawnGrid / 2 &&
                               c / 10 == drawnGrid % 2 && r % 10 != 9 && c % 10 != 9;
            if (digits[r][c] != 0 || drawn) {
                // An empty drawn cell is still listed, with 0, so it gets the blank tile.
                tiles.emplace_back(r, c, digits[r][c]);
            }
        }
    }
    return SheetWith(tiles);
}

class SheetInputTest : public SheetWindowTest {
  protected:
    SheetInputTest() {
        // A sheet with something in every grid and in a gap, so that a change
        // to the wrong places shows.
        for (int g = 0; g < 6; ++g) {
            const QPoint corner = CellPixel(g, 0, 0);
            const QPoint middle = CellPixel(g, 4, 4);
            // Pixels turn back into table cells by (p - 10) / 28: grid 0 gets 3 at [0][0] and 8 at
            // [4][4], grid 5 gets them at [20][10] and [24][14].
            before[(corner.y() - 10) / 28][(corner.x() - 10) / 28] = 3;
            before[(middle.y() - 10) / 28][(middle.x() - 10) / 28] = 8;
        }
        // Row 9 is the gap between the first and second row of grids, so this digit lies outside
        // every grid.
        before[9][4] = 6;
        // Saved once here; Reset reopens this file before each case.
        beforePath = Write("before.lmp", WriteSheetFile(before));
    }

    QString Write(const QString& name, const std::string& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        // A failed open is recorded, but the path is still returned, and the case goes on to fail
        // on its own checks.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }

    // Back to the sheet of before.lmp, with no dialogs recorded.
    void Reset() {
        window.openSheetFile(beforePath);
        // Every expected table and picture is built from before, so the reopened sheet must match
        // it.
        ASSERT_EQ(window.sheetDigits(), before);
        // Dialogs from an earlier case must not count against the next one.
        dialogs.shown.clear();
    }

    // Events are sent to the window, so a sheet pixel is mapped into window coordinates through
    // the sheet picture's current place, which moves when the view scrolls.
    QPoint WindowPoint(QPoint sheet) { return view.sheetPicture().mapTo(&window, sheet); }

    // Drags path over the sheet pixel and drops it there, as a file manager
    // does; whether the window wanted the file at that place.
    bool DropAt(const QString& path, QPoint sheet) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = WindowPoint(sheet);
        // A file manager offers to move the file too; the window only copies.
        const Qt::DropActions offered = Qt::MoveAction | Qt::CopyAction;
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        // Proposing a move lets the checks at enter and at drop see the window change the action
        // to a copy.
        enter.setDropAction(Qt::MoveAction);
        QCoreApplication::sendEvent(&window, &enter);
        // Each case in this file is accepted at enter; whether the place suits shows in the move
        // event, whose answer is returned.
        EXPECT_TRUE(enter.isAccepted());
        EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
        QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
        QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(Qt::MoveAction);
        QCoreApplication::sendEvent(&window, &drop);
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
        return move.isAccepted();
    }

    // The sheet pixel hidden under the middle of the horizontal bar.
    QPoint SheetUnderHorizontalBar() {
        const QScrollBar& bar = view.horizontalScrollBar();
        // Goes through global coordinates because the bar and the sheet picture are different
        // widgets; the result is a sheet pixel covered by the bar.
        return view.sheetPicture().mapFromGlobal(bar.mapToGlobal(bar.rect().center()));
    }

    // Puts the mouse pointer over a sheet pixel.
    void PointAt(QPoint sheet) { QCursor::setPos(view.sheetPicture().mapToGlobal(sheet)); }

    // Types a key into whatever has the focus.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        // Falls back to the window when no widget has the focus.
        QTest::keyClick(focus != nullptr ? focus : &window, key, modifiers);
    }

    // A window that shows the whole sheet and is the active one.
    void ShowWholeSheet() {
        // The client area is larger than the 552 by 832 sheet image.
        ShowWithClientArea(600, 900);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Removed along with every file written into it when the fixture ends.
    QTemporaryDir dir;
    SheetDigits before{};
    QString beforePath;
};

TEST_F(SheetInputTest, ADroppedFileFillsTheGridUnderItOrOpensTheSheet) {
    ShowWholeSheet();
    puzzle_files::PuzzleData kvr = puzzle_files::PuzzleDataFromGivens(Grid(firstPuzzle));
    // The expected fill below is Grid(firstPuzzle) alone, so this filled answer must not reach the
    // sheet.
    kvr.cellDigit[0][1] = 2;  // an answer: filled, not given
    kvr.cellFilled[0][1] = 1;
    SheetDigits other{};
    other[0][0] = 4;
    other[19][9] = 7;
    const QString kvrFile = Write("puzzle.kvr", puzzle_files::WritePuzzleFile(kvr));
    const QString sdkFile = Write("puzzle.sdk", GridText(secondPuzzle));
    // Two puzzles, the third first; dropped on grid 2, only the file's first puzzle is expected.
    const QString txtFile = Write("many.txt", thirdPuzzle + "\n" + firstPuzzle + "\n");
    // Without an extension the file is still read as a puzzle, filling grid 3.
    const QString bareFile = Write("puzzle", secondPuzzle);
    const QString brokenText = Write("broken.txt", "no puzzle here\n");
    // Cut to 90 bytes, it no longer opens as a puzzle file.
    const QString brokenKvr = Write("broken.kvr", puzzle_files::WritePuzzleFile(kvr).substr(0, 90));
    const QString sheetFile = Write("other.lmp", WriteSheetFile(other));
    // A cut sheet file fails to open, and the old sheet stays.
    const QString brokenSheet = Write("broken.lmp", WriteSheetFile(other).substr(0, 28 * 42));
    // Never written, so opening it fails.
    const QString missing = dir.filePath("missing.kvr");

    enum Outcome { fills, unchanged, opensSheet, cannotOpen };
    struct Case {
        const char* name;
        QString path;
        QPoint at;
        bool wanted;  // the drag is accepted over that place
        Outcome outcome;
        int grid;          // the grid filled
        DigitGrid givens;  // what it is filled with
    };
    // Places: x 276 gives (276 - 10) / 28 = 9, the gap column; y 556 gives row 19, the gap row; x
    // 10 is grid 0's outline; (545, 825) lies past the last grid, which ends at 542 and 822. A
    // puzzle is wanted only over a grid cell, a sheet file anywhere, and a wanted file that then
    // fails to read is still wanted.
    const Case cases[] = {
        {"kvr on the first grid", kvrFile, CellMiddle(0, 2, 3), true, fills, 0, Grid(firstPuzzle)},
        {"sdk on the second grid", sdkFile, CellMiddle(1, 8, 0), true, fills, 1,
         Grid(secondPuzzle)},
        {"first of many on the third", txtFile, CellMiddle(2, 0, 0), true, fills, 2,
         Grid(thirdPuzzle)},
        {"no extension on the fourth", bareFile, CellPixel(3, 4, 4) + QPoint(1, 1), true, fills, 3,
         Grid(secondPuzzle)},
        {"kvr on the fifth grid", kvrFile, CellMiddle(4, 8, 8), true, fills, 4, Grid(firstPuzzle)},
        {"kvr on the last cell", kvrFile, CellPixel(5, 8, 8) + QPoint(23, 23), true, fills, 5,
         Grid(firstPuzzle)},
        {"kvr in the gap between columns", kvrFile, {276, 100}, false, unchanged, -1, {}},
        {"kvr in the gap between rows", kvrFile, {100, 556}, false, unchanged, -1, {}},
        {"kvr on a grid's outline", kvrFile, {10, 100}, false, unchanged, -1, {}},
        {"kvr in the margin", kvrFile, {545, 825}, false, unchanged, -1, {}},
        {"unreadable text on a grid", brokenText, CellMiddle(0, 0, 0), true, cannotOpen, -1, {}},
        {"broken kvr on a grid", brokenKvr, CellMiddle(5, 1, 1), true, cannotOpen, -1, {}},
        {"missing file on a grid", missing, CellMiddle(2, 4, 4), true, cannotOpen, -1, {}},
        {"unreadable text between grids", brokenText, {276, 300}, false, unchanged, -1, {}},
        {"sheet file between grids", sheetFile, {276, 300}, true, opensSheet, -1, {}},
        {"sheet file on a grid", sheetFile, CellMiddle(3, 1, 1), true, opensSheet, -1, {}},
        {"broken sheet file", brokenSheet, CellMiddle(0, 0, 0), true, cannotOpen, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the sheet of before.lmp.
        Reset();
        const bool wanted = DropAt(c.path, c.at);
        EXPECT_EQ(wanted, c.wanted);
        // Only a file that fails to open gives a message, and that message names its path.
        EXPECT_EQ(Messages(), c.outcome == cannotOpen
                                  ? "Lumesta: ファイルを開けませんでした。\n" + c.path + ";"
                                  : "");
        // Unless the case says otherwise, table, picture and title stay as before.lmp left them.
        SheetDigits table = before;
        QImage picture = PictureOf(before);
        QString title = "Lumesta " + beforePath;
        if (c.outcome == opensSheet) {
            table = other;
            picture = PictureOf(other);
            // Opening a sheet file names the window after it; filling a grid keeps the old title.
            title = "Lumesta " + c.path;
        } else if (c.outcome == fills) {
            table = WithGrid(before, c.grid, c.givens);
            // The filled grid is drawn whole, with blank tiles on its empty cells.
            picture = PictureOf(table, c.grid);
        }
        EXPECT_EQ(window.sheetDigits(), table);
        EXPECT_EQ(view.sheetPicture().image(), picture);
        EXPECT_EQ(window.windowTitle(), title);
    }
}

TEST_F(SheetInputTest, OnlyOneLocalFileIsTakenFromADrag) {
    ShowWholeSheet();
    const QString file = Write("puzzle.txt", firstPuzzle);
    QMimeData two;
    // Two URLs are refused even when both name the same file; so are a remote URL and text with no
    // URL.
    two.setUrls({QUrl::fromLocalFile(file), QUrl::fromLocalFile(file)});
    QMimeData remote;
    remote.setUrls({QUrl("https://example.org/puzzle.txt")});
    QMimeData text;
    text.setText(QString::fromStdString(firstPuzzle));
    for (QMimeData* data : {&two, &remote, &text}) {
        const QPoint at = WindowPoint(CellMiddle(0, 0, 0));
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        // Refused at enter, and a drop sent anyway changes nothing.
        EXPECT_FALSE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &drop);
        // This test opened no sheet, so the table is still empty.
        EXPECT_TRUE(TableIsEmpty());
    }
}

TEST_F(SheetInputTest, ADropUsesTheScrolledViewAndNotTheSheetBelowTheBars) {
    // A client area smaller than the sheet, so that scroll bars take up part of it.
    ShowWithClientArea(322, 295);
    const QString file = Write("puzzle.txt", firstPuzzle);
    view.verticalScrollBar().setValue(100);
    const QPoint underBar = SheetUnderHorizontalBar();
    // The hidden pixel does lie on a grid cell, so only its being under the bar can make the drop
    // unwanted.
    ASSERT_TRUE(GridCellAt(underBar.x(), underBar.y()).has_value());
    EXPECT_FALSE(DropAt(file, underBar));
    EXPECT_TRUE(TableIsEmpty());

    EXPECT_TRUE(DropAt(file, CellMiddle(2, 1, 1)));
    // No sheet was opened, so the table starts empty and holds only grid 2.
    EXPECT_EQ(window.sheetDigits(), WithGrid({}, 2, Grid(firstPuzzle)));

    // Scrolled to the far corner, grid 5 takes the drop while grid 2 keeps its digits.
    view.horizontalScrollBar().setValue(view.horizontalScrollBar().maximum());
    view.verticalScrollBar().setValue(view.verticalScrollBar().maximum());
    EXPECT_TRUE(DropAt(file, CellMiddle(5, 3, 3)));
    EXPECT_EQ(window.sheetDigits(),
              WithGrid(WithGrid({}, 2, Grid(firstPuzzle)), 5, Grid(firstPuzzle)));
}

TEST_F(SheetInputTest, KeysOverACellPlaceOrClearItsDigitWhateverHasTheFocus) {
    ShowWithClientArea(322, 295);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The focus goes to the vertical bar, so keys have to reach the cell from a widget other than
    // the sheet.
    view.verticalScrollBar().setFocusPolicy(Qt::StrongFocus);
    view.verticalScrollBar().setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &view.verticalScrollBar());

    const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                              Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9};
    const Qt::Key clears[] = {Qt::Key_0, Qt::Key_C, Qt::Key_Space, Qt::Key_Delete,
                              Qt::Key_Backspace};
    // The first grid in view, then the last one.
    for (const int g : {0, 5}) {
        SCOPED_TRACE(g == 0 ? "first grid" : "last grid");
        // Scrolling to the matching end brings the chosen grid into view.
        view.horizontalScrollBar().setValue(g == 0 ? 0 : view.horizontalScrollBar().maximum());
        view.verticalScrollBar().setValue(g == 0 ? 0 : view.verticalScrollBar().maximum());
        const QPoint cell = CellMiddle(g, 6, 7);
        const int row = (cell.y() - 10) / 28;
        // Grid 0 gives pixel (220, 192), table cell [6][7]; grid 5 gives (500, 752), cell
        // [26][17].
        const int col = (cell.x() - 10) / 28;
        for (int d = 1; d <= 9; ++d) {
            PointAt(cell);
            // Each digit replaces the one before, so the picture has exactly one tile.
            Type(digits[d - 1]);
            EXPECT_EQ(window.sheetDigits()[row][col], d);
            EXPECT_EQ(view.sheetPicture().image(), SheetWith({{row, col, d}}));
        }
        for (const Qt::Key key : clears) {
            SCOPED_TRACE(QKeySequence(key).toString().toStdString());
            PointAt(cell);
            // A 4 first, so each clearing key has a digit to remove.
            Type(Qt::Key_4);
            Type(key);
            EXPECT_TRUE(TableIsEmpty());
            // The cleared cell keeps a blank tile, so the picture is not that of an untouched
            // sheet.
            EXPECT_EQ(view.sheetPicture().image(), SheetWith({{row, col, 0}}));
        }
        // The next grid starts from a cleared sheet.
        window.clearSheet();
    }

    // Over a gap, a grid outline, or the part of the sheet under a bar: nothing.
    view.horizontalScrollBar().setValue(0);
    // At this scroll, (276, 100) is in the gap column and (10, 100) on grid 0's outline; a digit
    // typed over either, or under the bar, places nothing.
    view.verticalScrollBar().setValue(100);
    const QPoint underBar = SheetUnderHorizontalBar();
    ASSERT_TRUE(GridCellAt(underBar.x(), underBar.y()).has_value());
    for (const QPoint at : {QPoint(276, 100), QPoint(10, 100), underBar}) {
        PointAt(at);
        Type(Qt::Key_7);
        EXPECT_TRUE(TableIsEmpty());
        EXPECT_EQ(view.sheetPicture().image(), EmptySheet());
    }
}

TEST_F(SheetInputTest, PasteFillsTheGridUnderThePointerOrSaysWhyItCannot) {
    ShowWholeSheet();
    QClipboard* clipboard = QGuiApplication::clipboard();
    struct Case {
        int grid;
        std::string text;
    };
    // Two text forms: the puzzle string as it is, and GridText's form of another puzzle.
    for (const Case& c : {Case{0, firstPuzzle}, Case{5, GridText(secondPuzzle)}}) {
        SCOPED_TRACE(c.grid);
        Reset();
        clipboard->setText(QString::fromStdString(c.text));
        // The grid under the pointer is filled whole, though the pointer is over its last cell.
        PointAt(CellMiddle(c.grid, 8, 8));
        Type(Qt::Key_V, Qt::ControlModifier);
        const SheetDigits expected =
            WithGrid(before, c.grid, Grid(c.text == firstPuzzle ? firstPuzzle : secondPuzzle));
        EXPECT_EQ(window.sheetDigits(), expected);
        EXPECT_EQ(view.sheetPicture().image(), PictureOf(expected, c.grid));
        EXPECT_EQ(Messages(), "");
    }

    // Text that is no single puzzle: the reader's reason, and nothing changes.
    const std::string twoPuzzles = firstPuzzle + "\n" + secondPuzzle;
    // The first two characters are replaced by two 5s, a text that the reader refuses with its own
    // reason.
    const std::string clash = "55" + firstPuzzle.substr(2);
    struct Bad {
        std::string text;
        QString reason;
    };
    // Apart from the empty text, the reasons come from ReadPuzzleText itself, so the message must
    // carry the reader's own wording.
    const Bad bad[] = {
        {"", "問題が見つかりません。"},
        {twoPuzzles, QString::fromStdString(puzzle_files::ReadPuzzleText(twoPuzzles).reason)},
        {clash, QString::fromStdString(puzzle_files::ReadPuzzleText(clash).reason)},
    };
    for (const Bad& b : bad) {
        for (const int g : {0, 5}) {
            SCOPED_TRACE(b.text + " on grid " + std::to_string(g));
            // An empty reason would let the message check pass on the fixed part alone.
            ASSERT_FALSE(b.reason.isEmpty());
            Reset();
            clipboard->setText(QString::fromStdString(b.text));
            PointAt(CellMiddle(g, 0, 0));
            Type(Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(Messages(),
                      "Lumesta: 貼り付けた文字は問題として読めません。\n" + b.reason + ";");
            EXPECT_EQ(window.sheetDigits(), before);
            EXPECT_EQ(view.sheetPicture().image(), PictureOf(before));
        }
    }

    // Between grids nothing is read at all.
    Reset();
    // Text that is no puzzle, yet no message follows: between grids the clipboard is not read.
    clipboard->setText("no puzzle");
    PointAt({276, 300});
    Type(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(window.sheetDigits(), before);
}

TEST_F(SheetInputTest, AFileNamedAtStartIsOpenedAsTheOpenCommandWould) {
    // Content that opening must reject, beside a path with no file; both have to fail as the open
    // command would.
    const QString broken = Write("broken.lmp", "\"1\"\r\n");
    const QString missing = dir.filePath("missing.lmp");

    // Only the program name: nothing is opened, no dialog is shown and the title stays plain.
    window.openCommandLine({"pressik"});
    EXPECT_EQ(window.windowTitle(), "Lumesta");
    EXPECT_TRUE(dialogs.shown.empty());

    for (const QString& path : {broken, missing}) {
        SCOPED_TRACE(path.toStdString());
        dialogs.shown.clear();
        window.openCommandLine({"pressik", path});
        EXPECT_EQ(Messages(), "Lumesta: ファイルを開けませんでした。\n" + path + ";");
        EXPECT_EQ(window.windowTitle(), "Lumesta");
        // After each failure the sheet stays empty and the title plain.
        EXPECT_TRUE(TableIsEmpty());
    }

    // A path relative to the working folder is named in full.
    dialogs.shown.clear();
    const QString working = QDir::currentPath();
    // The working folder is changed for the one call and put back at once, so later checks and
    // tests run with the old one.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    window.openCommandLine({"pressik", "before.lmp"});
    QDir::setCurrent(working);
    EXPECT_EQ(Messages(), "");
    // The title shows the full path, not the relative name given.
    EXPECT_EQ(window.windowTitle(), "Lumesta " + beforePath);
    EXPECT_EQ(window.sheetDigits(), before);
    EXPECT_EQ(view.sheetPicture().image(), PictureOf(before));
}

// Whichever way a file comes in (opened, named at start, dropped as a sheet
// or as a puzzle onto a grid), only a regular file is read: a named pipe, a
// folder or a device is refused at once as a file that cannot be opened; a
// sheet file larger than any real one is refused unread, and a long puzzle
// file is read no further than its first puzzle, or than the most any puzzle
// could need.
TEST_F(SheetInputTest, OnlyRegularFilesAreReadAndALongOneNoFurtherThanNeeded) {
    ShowWholeSheet();
    // Makes a special file at a path in the temporary folder and returns that path, recording a
    // failure if it could not be made.
    const auto make = [&](const QString& name, const std::function<bool(const std::string&)>& how) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(how(path.toStdString()));
        return path;
    };
    const QString sheetPipe = make("pipe.lmp", test_support::MakeNamedPipe);
    const QString puzzlePipe = make("pipe.txt", test_support::MakeNamedPipe);
    const QString folder = make("folder.lmp", [](const std::string& path) {
        return QDir().mkpath(QString::fromStdString(path));
    });
    const QString largeSheet = make("large.lmp", [&](const std::string& path) {
        // 64 << 20 bytes, 64 MB, with a real sheet file's bytes at the start.
        return test_support::MakeSparseFile(path, WriteSheetFile(before), 64 << 20);
    });
    const QString longText = make("long.txt", [](const std::string& path) {
        return test_support::MakeSparseFile(path, secondPuzzle + "\n", 64 << 20);
    });
    const QString zeros = make("zeros.txt", [](const std::string& path) {
        // With nothing at the start there is no puzzle and no line end in the whole 64 MB.
        return test_support::MakeSparseFile(path, "", 64 << 20);
    });
    const auto dropOnGrid = [&](const QString& path) {
        // Grid 2 takes each of these drops, so a refused file shows as a message and not as an
        // unwanted drag.
        EXPECT_TRUE(DropAt(path, CellMiddle(2, 0, 0)));
    };
    const struct {
        const char* what;
        std::function<void(const QString& path)> bringIn;
    } sheetWays[] = {
        {"opened",
         [&](const QString& path) {
             dialogs.fileAnswers.push_back(path);
             // The open action gets the queued path as the dialog's answer.
             window.findChild<QAction*>("openSheet")->trigger();
         }},
        {"named at start",
         [&](const QString& path) {
             window.openCommandLine({"pressik", path});
         }},
        {"dropped", dropOnGrid},
    };
    // 64 << 10 bytes, 64 KB: the most a puzzle at the start may cost to read, and the most a file
    // with no line end may be read past maxReadBytes.
    const std::uint64_t piece = 64 << 10;
    const SheetDigits filled = WithGrid(before, 2, Grid(secondPuzzle));
    struct Case {
        const char* what;
        QString path;
        std::optional<SheetDigits> opens;
        std::uint64_t mostBytesRead;
    };
    // Each of these is refused with nothing read beyond the slack allowed below.
    const Case sheetCases[] = {
        {"a named pipe without a writer", sheetPipe, std::nullopt, 0},
        {"a folder", folder, std::nullopt, 0},
        {"an endless device", "/dev/zero", std::nullopt, 0},
        {"a sheet file of 64 MB", largeSheet, std::nullopt, 0},
    };
    // A pipe or /dev/zero is refused unread; 64 MB with no line end fails after at most
    // maxReadBytes plus one piece; a puzzle followed by 64 MB fills grid 2 after one piece.
    const Case puzzleCases[] = {
        {"a named pipe without a writer", puzzlePipe, std::nullopt, 0},
        {"an endless device", "/dev/zero", std::nullopt, 0},
        {"64 MB without a line end", zeros, std::nullopt, platform::maxReadBytes + piece},
        {"64 MB after a puzzle", longText, filled, piece},
    };
    const auto check = [&](const auto& way, const Case& c) {
        SCOPED_TRACE(std::string(way.what) + ": " + c.what);
        Reset();
        const std::uint64_t bytesBefore = test_support::BytesReadByThisThread();
        // Each bring-in runs through EndsWithoutAWriter on a pipe: the puzzle pipe for that one
        // case, the sheet pipe for every other.
        EXPECT_TRUE(test_support::EndsWithoutAWriter(
            (c.path == puzzlePipe ? puzzlePipe : sheetPipe).toStdString(),
            [&] { way.bringIn(c.path); }));
        // Reading the count reads a few bytes too.
        EXPECT_LE(test_support::BytesReadByThisThread() - bytesBefore, c.mostBytesRead + 4096);
        EXPECT_EQ(Messages(),
                  c.opens ? "" : "Lumesta: ファイルを開けませんでした。\n" + c.path + ";");
        EXPECT_EQ(window.sheetDigits(), c.opens.value_or(before));
        // Filling a grid keeps the title, so it is the same after every case.
        EXPECT_EQ(window.windowTitle(), "Lumesta " + beforePath);
    };
    for (const auto& way : sheetWays) {
        for (const auto& c : sheetCases) {
            // Among the sheet cases only .lmp paths are dropped; /dev/zero as a drop belongs to
            // the puzzle cases.
            if (std::string_view(way.what) != "dropped" || c.path.endsWith(".lmp")) {
                check(way, c);
            }
        }
    }
    for (const auto& c : puzzleCases) {
        // Puzzle files come in here only by dropping on grid 2.
        check(sheetWays[2], c);
    }
}

}  // namespace
}  // namespace pressik::sheet_test
