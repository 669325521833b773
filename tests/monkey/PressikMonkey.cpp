// The monkey on pressik's window: presses on the sheet and its popup menu,
// every menu item (new puzzles and the answer page among them), keys over
// the sheet, clipboard texts, dropped files, scrolling and resizing, with
// dialogs that answer at random and a fake printer; after every event the
// sheet picture must agree with sheetDigits, and a busy cursor must show
// while new puzzles are being made and only then.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "platform/Recovery.h"
#include "print_sheet/SheetGrids.h"
#include "sheet_window/SheetView.h"
#include "sheet_window/SheetWindow.h"
#include "tests/monkey/Monkey.h"
#include "tests/sheet_window/WindowFixture.h"
#include "tests/support/RecoveryRuns.h"
#include "tests/support/SpecialFiles.h"

namespace pressik::sheet_test {
namespace {

// Side in pixels of one place's tile. Places step by 28 in PlaceOrigin, so each tile is followed
// by a 4-pixel gap, and Check probes the tile's middle at offset 12.
constexpr int tile = 24;

// Top-left pixel of place (row, col) in the sheet picture: 28 pixels per step plus a margin of 10.
// For example, row 2, col 3 gives (94, 66).
QPoint PlaceOrigin(int row, int col) {
    return {28 * col + 10, 28 * row + 10};
}

using monkey::WriteFile;

// Compares the block of sheet at `at` with tileImage, read from tileImage's own top-left corner.
bool Shows(const QImage& sheet, QPoint at, const QImage& tileImage) {
    return monkey::SameBlock(sheet, at, tileImage, {0, 0});
}

// Files for the file dialogs and for drops: sheets, one the reader takes
// although the program never writes it so, a short one, puzzles as a puzzle
// file and as text, broken files, a missing file, a folder, named pipes,
// files of 64 MB, a place where nothing can be saved, and a cancelled dialog.
std::vector<QString> Files(const QTemporaryDir& dir) {
    // Value-initialised, so every place starts at 0; only the four places below hold digits.
    SheetDigits digits{};
    digits[0][0] = 1;
    digits[4][14] = 5;
    digits[9][4] = 6;  // a gap place
    digits[28][18] = 9;
    WriteFile(dir.filePath("sheet.lmp"), QByteArray::fromStdString(WriteSheetFile(digits)));
    WriteFile(dir.filePath("odd.lmp"), QByteArray("\" 1 x 3\"\r\n").repeated(29));
    // The same quoted line pattern as odd.lmp but with 28 lines instead of 29.
    WriteFile(dir.filePath("short.lmp"), QByteArray("\" 1\"\r\n").repeated(28));
    // The same givens go out twice: once as one line in line.txt, and once cut by the loop below
    // into nine slices of nine characters, each ended by CRLF, in grid.sdk.
    const std::string givens =
        "5.7.9...4........864..72...8..95.....9........15.67........5....6.4...2...2..641.";
    WriteFile(dir.filePath("line.txt"), QByteArray::fromStdString(givens + "\n"));
    QByteArray grid;
    for (int r = 0; r < 9; ++r) {
        grid += QByteArray::fromStdString(givens.substr(9 * r, 9)) + "\r\n";
    }
    WriteFile(dir.filePath("grid.sdk"), grid);
    WriteFile(dir.filePath("bad.txt"), "12345 not a puzzle\n");
    // A header line "2" and then 81 lines; i = 0, 5, …, 80 (17 of them) get "4,1,1", the rest
    // "0,0,0".
    QByteArray kvr = "2\r\n";
    for (int i = 0; i < 81; ++i) {
        kvr += i % 5 == 0 ? "4,1,1\r\n" : "0,0,0\r\n";
    }
    WriteFile(dir.filePath("puzzle.kvr"), kvr);
    WriteFile(dir.filePath("binary.lmp"), monkey::Junk(4096));
    // A folder that carries a sheet file's name, so opening it as a file fails.
    QDir(dir.path()).mkdir("folder.lmp");
    for (const char* name : {"pipe.lmp", "pipe.txt"}) {
        test_support::MakeNamedPipe(dir.filePath(name).toStdString());
    }
    // 64 << 20 is 67,108,864 bytes; the same for long.txt.
    test_support::MakeSparseFile(dir.filePath("huge.lmp").toStdString(), WriteSheetFile(digits),
                                 64 << 20);
    test_support::MakeSparseFile(dir.filePath("long.txt").toStdString(), givens + "\n", 64 << 20);
    std::vector<QString> files;
    // missing.lmp, saved.lmp, page.pdf and "no folder/saved.lmp" are never created here. The
    // folder "no folder" does not exist, so nothing can be saved there.
    for (const char* name :
         {"sheet.lmp", "odd.lmp", "short.lmp", "line.txt", "grid.sdk", "bad.txt", "puzzle.kvr",
          "binary.lmp", "missing.lmp", "folder.lmp", "pipe.lmp", "pipe.txt", "huge.lmp", "long.txt",
          "saved.lmp", "page.pdf", "no folder/saved.lmp"}) {
        files.push_back(dir.filePath(name));
    }
    // The empty name stands for a cancelled dialog; Drop skips it.
    files.push_back(QString());
    return files;
}

class PressikMonkey : public ::testing::Test {
  protected:
    // Builds the reference images Check compares against: one tile per digit 0–9, and for every
    // place two pictures of how an empty place may look.
    PressikMonkey() {
        const QImage& strip = Strip();
        const QImage& empty = EmptySheet();
        for (int v = 0; v <= 9; ++v) {
            tiles[v] = Tile(v);
        }
        for (int r = 0; r < sheetRows; ++r) {
            for (int c = 0; c < sheetCols; ++c) {
                const QPoint at = PlaceOrigin(r, c);
                // The place exactly as the untouched empty sheet shows it.
                QImage bare = empty.copy(at.x(), at.y(), tile, tile);
                // What a redraw of an empty place leaves: the blank tile's
                // white inside over the sheet.
                QImage redrawn = bare;
                // Starts at 1, so row 0 and column 0 keep the sheet's own pixels; only the tile's
                // inside comes from the strip.
                for (int y = 1; y < tile; ++y) {
                    for (int x = 1; x < tile; ++x) {
                        redrawn.setPixel(x, y, strip.pixel(x, 9 * 28 + y));
                    }
                }
                // Index 0 is the never-drawn look and index 1 the redrawn look; Check accepts
                // either.
                emptyPlaces[r][c] = {bare, redrawn};
            }
        }
    }

    SheetView& View() { return window->sheetView(); }

    // What is wrong with the window now, or "".
    std::string Check() {
        // Checked first, since every later check reads the window's widgets.
        if (!window->isVisible()) {
            return "the window is gone";
        }
        if (std::string wrong =
                monkey::CheckAppearance(window->appearance(), View().sheetPicture());
            !wrong.empty()) {
            return wrong;
        }
        // The picture's position must mirror the scroll bars. With the horizontal bar at 40 and
        // the vertical bar at 0, the sheet must stand at (-40, 0).
        const QPoint sheetAt = View().sheetPicture().pos();
        if (sheetAt !=
            QPoint(-View().horizontalScrollBar().value(), -View().verticalScrollBar().value())) {
            return "the sheet stands at " + monkey::PointText(sheetAt) +
                   " where the bars do not put it";
        }
        // New puzzles being made show a busy cursor, and only then; their
        // box goes with them.
        const bool busy = window->puzzleMaker().Busy();
        // A busy cursor here is any override cursor, and its presence must match Busy() exactly.
        if ((QApplication::overrideCursor() != nullptr) != busy) {
            return busy ? "new puzzles are being made without a busy cursor"
                        : "a busy cursor stays with no new puzzles being made";
        }
        if (!busy && window->puzzleMaker().progressBox() != nullptr) {
            return "the new puzzles' box stays after they were made";
        }
        const QImage& shown = View().sheetPicture().image();
        const SheetDigits& digits = window->sheetDigits();
        // A place holding a digit 1–9 must show that digit's tile, and a value above 9 always
        // fails. An empty place inside the grid may show tile 0 or either empty look. An empty
        // place outside the grid is not checked.
        for (int r = 0; r < sheetRows; ++r) {
            for (int c = 0; c < sheetCols; ++c) {
                const QPoint at = PlaceOrigin(r, c);
                const int v = digits[r][c];
                // Probes the tile's centre, for example (22, 22) for place (0, 0). The place
                // counts as in the grid only when GridCellAt maps that point back to the same
                // place.
                const std::optional<SheetPlace> cell = GridCellAt(at.x() + 12, at.y() + 12);
                const bool inGrid = cell && *cell == SheetPlace{r, c};
                bool ok = true;
                if (v > 9) {
                    ok = false;
                } else if (v != 0) {
                    ok = Shows(shown, at, tiles[v]);
                } else if (inGrid) {
                    ok = Shows(shown, at, tiles[0]) || Shows(shown, at, emptyPlaces[r][c][0]) ||
                         Shows(shown, at, emptyPlaces[r][c][1]);
                }
                if (!ok) {
                    return "place (" + std::to_string(r) + ", " + std::to_string(c) + ") holds " +
                           std::to_string(v) + " but shows another tile";
                }
            }
        }
        // Now and then: the recovery file holds the sheet.
        if (monkey.Current() % 997 == 996) {
            window->recovery().WriteNow();
            // An all-empty sheet must leave an empty recovery file rather than a written sheet.
            const std::string expected = digits == SheetDigits{} ? "" : WriteSheetFile(digits);
            if (test_support::FileText(window->recovery().Path()) != expected) {
                return "the recovery file does not hold the sheet";
            }
        }
        return {};
    }

    // A point of the viewport, where the user sees the sheet (or the empty
    // space beside it).
    QPoint ViewportPoint() { return monkey.PointIn(View().viewport().rect()); }

    std::string PressSheet() {
        const Qt::MouseButton buttons[] = {Qt::RightButton, Qt::RightButton, Qt::RightButton,
                                           Qt::LeftButton, Qt::MiddleButton};
        // The right button fills three of the five slots that Below(5) indexes.
        const Qt::MouseButton button = buttons[monkey.Below(5)];
        const QPoint at = ViewportPoint();
        // Maps the viewport point into picture pixels. Points outside the picture are clicked on
        // the viewport instead, so empty space beside the sheet gets presses too.
        const QPoint sheet = View().sheetPicture().mapFrom(&View().viewport(), at);
        if (View().sheetPicture().rect().contains(sheet)) {
            QTest::mouseClick(&View().sheetPicture(), button, {}, sheet);
            return "sheet press " + monkey::ButtonName(button) + " at " + monkey::PointText(sheet);
        }
        QTest::mouseClick(&View().viewport(), button, {}, at);
        return "press " + monkey::ButtonName(button) + " beside the sheet at " +
               monkey::PointText(at);
    }

    std::string KeyOverSheet() {
        const QPoint at = ViewportPoint();
        // Moves the real pointer so that any key handling that reads the pointer position sees
        // `at`.
        QCursor::setPos(View().viewport().mapToGlobal(at));
        return monkey.TypeAnyKey(*window, keys) + " with the pointer at " + monkey::PointText(at);
    }

    std::string Scroll() {
        QScrollBar& bar =
            monkey.Chance(0.5) ? View().horizontalScrollBar() : View().verticalScrollBar();
        // A hidden bar is never clicked, only set. The value is the minimum plus Below(max − min +
        // 1), so it covers the bar's range.
        if (!bar.isVisible() || monkey.Chance(0.5)) {
            const int value = bar.minimum() + monkey.Below(bar.maximum() - bar.minimum() + 1);
            bar.setValue(value);
            return bar.objectName().toStdString() + " set to " + std::to_string(value);
        }
        const QPoint at = monkey.PointIn(bar.rect());
        QTest::mouseClick(&bar, Qt::LeftButton, {}, at);
        return bar.objectName().toStdString() + " pressed at " + monkey::PointText(at);
    }

    std::string Resize() {
        // Never smaller than 120 by 120.
        const QSize size(120 + monkey.Below(700), 120 + monkey.Below(1000));
        window->resize(size);
        return "window resized to " + std::to_string(size.width()) + "x" +
               std::to_string(size.height());
    }

    std::string Drop() {
        // A cancelled-dialog answer (empty path) returns "", which Event reports as "nothing".
        const QString path = monkey.Any(monkey.fileAnswers);
        if (path.isEmpty()) {
            return {};
        }
        // Drag events go to the window, so the viewport point is mapped into window coordinates.
        const QPoint at = View().viewport().mapTo(window.get(), ViewportPoint());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const Qt::DropActions offered = Qt::MoveAction | Qt::CopyAction;
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        // The events follow a real drag's order: a refused enter ends it, and a refused move sends
        // no drop but is still reported.
        if (!enter.isAccepted()) {
            return "drag of " + QFileInfo(path).fileName().toStdString() + " refused";
        }
        QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &move);
        if (move.isAccepted()) {
            QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window.get(), &drop);
        }
        return "drop of " + QFileInfo(path).fileName().toStdString() + " at " +
               monkey::PointText(at) + (move.isAccepted() ? "" : " refused");
    }

    std::string Event() {
        // An open popup or dialog is answered before any new event is made.
        if (std::string done = monkey.AnswerOpenPopup(); !done.empty()) {
            return done;
        }
        // Kinds 0–99 share out as follows: 30 for sheet presses, 20 for keys, 12 for menu actions,
        // 3 for appearance, 8 for scrolling, 4 for resizing, 10 for drops, 5 for clipboard texts
        // and 8 for buttons.
        const int kind = monkey.Below(100);
        std::string done;
        if (kind < 30) {
            done = PressSheet();
        } else if (kind < 50) {
            done = KeyOverSheet();
        } else if (kind < 62) {
            done = monkey.TriggerAnyAction(*window);
        } else if (kind < 65) {
            done = monkey.ChangeAppearance(*window);
        } else if (kind < 73) {
            done = Scroll();
        } else if (kind < 77) {
            done = Resize();
        } else if (kind < 87) {
            done = Drop();
        } else if (kind < 92) {
            done = monkey.SetAnyClipboardText();
        } else {
            done = monkey.ClickAnyButton(*window);
        }
        return done.empty() ? "nothing" : done;
    }

    monkey::Monkey monkey{"pressik"};
    test_support::StateFolder state;
    QTemporaryDir files;
    platform::ScriptedDialogs dialogs;
    FakePrinter printer;
    // Declared after dialogs and printer, so both exist when the window is built and outlive it
    // when the fixture is torn down.
    std::unique_ptr<SheetWindow> window = std::make_unique<SheetWindow>(&dialogs, &printer);
    QImage tiles[10];
    std::array<std::array<std::array<QImage, 2>, sheetCols>, sheetRows> emptyPlaces;
    // The digit keys 0–9 plus twelve named keys and shortcuts.
    const std::vector<QKeySequence> keys = [] {
        std::vector<QKeySequence> all;
        for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) {
            all.emplace_back(k);
        }
        for (const char* key : {"C", "Space", "Del", "Backspace", "Esc", "Tab", "Return", "Ctrl+V",
                                "Ctrl+C", "Ctrl+Z", "Alt+F", "Alt+E"}) {
            all.push_back(QKeySequence::fromString(key, QKeySequence::PortableText));
        }
        return all;
    }();
};

TEST_F(PressikMonkey, RandomEventsKeepTheSheetWholeAndExitLeavesNoRecoveryFile) {
    monkey.fileAnswers = Files(files);
    monkey.clipboardTexts = {
        "5.7.9...4........864..72...8..95.....9........15.67........5....6.4...2...2..641.",
        QString(81, '0'),
        "123456789\n" + QString(8 * 10, '.'),
        QString(81, '5'),
        "not a puzzle",
        QString(80, '.'),
        QString()};
    // Includes a negative number, text, an empty answer and a null one, an exponent form, padded
    // digits, and 2147483648, which is one past the largest 32-bit int.
    monkey.inputAnswers = {"1", "2", "0", "-3", "abc", "", QString(), "1e3", " 2 ", "2147483648"};
    // nullopt answers the printer dialog as cancelled; the others choose A4, Letter landscape with
    // 5 mm margins, or A5.
    monkey.printerAnswers = {
        std::nullopt,
        platform::PageSetup{"monkey", QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                  QMarginsF(), QPageLayout::Millimeter)},
        platform::PageSetup{"monkey",
                            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                        QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter)},
        platform::PageSetup{"monkey", QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait,
                                                  QMarginsF(), QPageLayout::Millimeter)}};
    window->show();
    window->activateWindow();
    // Recovery is started only after the window is up and active, and the test stops if it did not
    // start.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->startRecovery();
    ASSERT_TRUE(window->recovery().Started());
    // When Run returns false the test ends here, without the exit steps.
    if (!monkey.Run(
            dialogs, [&] { return Event(); }, [&] { return Check(); })) {
        return;
    }
    // At last "終了", which ends the program normally: no recovery file stays.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    QAction* exit = nullptr;
    // Takes the last action whose text IsExit accepts.
    for (QAction* action : window->findChildren<QAction*>()) {
        if (monkey::IsExit(action->text())) {
            exit = action;
        }
    }
    ASSERT_NE(exit, nullptr);
    // Queued so the trigger runs inside the event loop that exec starts; exit must end that loop
    // with code 0.
    QTimer::singleShot(0, exit, &QAction::trigger);
    EXPECT_EQ(QApplication::exec(), 0);
    // The folder is read before reset, because the recovery object goes away with the window.
    // After reset the folder must hold no files.
    const QString folder = QFileInfo(window->recovery().Path()).path();
    window.reset();
    EXPECT_EQ(test_support::FilesIn(folder), std::vector<std::string>());
}

}  // namespace
}  // namespace pressik::sheet_test
