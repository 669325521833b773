// "新しい問題で埋める(&G)" on the real window: six puzzles of the level, the
// question before a sheet with digits is replaced, cancelling and closing;
// and the answer page: its picture from the sheet as it stands, printed with
// the copies prompt and saved as a PDF page whose grids lie where the sheet's
// do.
#include <QApplication>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <set>
#include <thread>

#include "exact_solver/ExactSolver.h"
#include "puzzle_files/PuzzleText.h"
#include "sheet_window/AnswerPage.h"
#include "solving/Rating.h"
#include "tests/sheet_window/PageMeasure.h"
#include "tests/sheet_window/WindowFixture.h"
#include "tests/support/Puzzles.h"

namespace pressik::sheet_test {
namespace {

constexpr int band = answerBandPixels;

// The 81 cells as they are, '1' to '9' a digit, anything else empty (the
// puzzle text reader would refuse clashing digits).
puzzle_files::DigitGrid Digits(const std::string& cells) {
    puzzle_files::DigitGrid grid{};
    for (std::size_t i = 0; i < 81; ++i) {
        const char ch = cells.at(i);
        grid[i / 9][i % 9] = ch >= '1' && ch <= '9' ? static_cast<std::uint8_t>(ch - '0') : 0;
    }
    return grid;
}

// The pixels of a and b that differ in darkness; all of them when the sizes
// differ.
int Differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return a.width() * a.height() + b.width() * b.height();
    }
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += (qGray(a.pixel(x, y)) < 160) != (qGray(b.pixel(x, y)) < 160) ? 1 : 0;
        }
    }
    return count;
}

// Tells of puzzles done, then makes nothing until it is stopped, as a slow
// request would.
platform::NewPuzzles UntilStopped(int, std::size_t, std::uint64_t, std::stop_token stop,
                                  const puzzle_generator::BatchProgress& progress) {
    progress(2);
    while (!stop.stop_requested()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {};
}

class NewPuzzles : public SheetWindowTest {
  protected:
    void ChooseAndWait(int level) {
        Action(("fillSheetMenuLevel" + std::to_string(level)).c_str())->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.puzzleMaker().Busy(); }, 120000));
    }
    // The sheet picture as its digits say it should look.
    QImage Drawn() {
        std::vector<std::tuple<int, int, int>> tiles;
        for (int r = 0; r < sheetRows; ++r) {
            for (int c = 0; c < sheetCols; ++c) {
                if (window.sheetDigits()[r][c] != 0) {
                    tiles.emplace_back(r, c, window.sheetDigits()[r][c]);
                }
            }
        }
        return SheetWith(tiles);
    }
};

TEST_F(NewPuzzles, TheLevelsAreASubmenuOfTheFileMenu) {
    auto* levels = window.findChild<QMenu*>("fillSheetMenu");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->accessibleName(), "新しい問題で埋める");
    QStringList captions;
    for (QAction* action : levels->actions()) {
        captions << action->text();
    }
    EXPECT_EQ(captions, QStringList({"1 入門(&1)", "2 初級(&2)", "3 中級(&3)", "4 上級(&4)",
                                     "5 達人(&5)", "6 超難問(&6)"}));
}

// An empty sheet is filled at once: six different puzzles of the level, each
// with one solution, nothing in the gaps, the picture drawn from them.
TEST_F(NewPuzzles, FillAnEmptySheetWithSixPuzzlesOfTheLevel) {
    for (const int level : {1, 3, 6}) {
        SCOPED_TRACE(level);
        window.clearSheet();
        dialogs.shown.clear();
        ChooseAndWait(level);
        EXPECT_TRUE(dialogs.shown.empty());
        std::set<puzzle_files::DigitGrid> grids;
        SheetDigits expected{};
        for (int grid = 1; grid <= sheetGrids; ++grid) {
            const puzzle_files::DigitGrid givens = GridDigits(window.sheetDigits(), grid);
            const marvik::Rating rating = marvik::RatePuzzle(givens);
            EXPECT_EQ(rating.solutions, 1) << grid;
            EXPECT_EQ(rating.level, level) << grid;
            grids.insert(givens);
            PutGrid(expected, GridOriginOf(grid), givens);
        }
        EXPECT_EQ(grids.size(), 6u);
        EXPECT_EQ(window.sheetDigits(), expected);  // the gaps empty
        EXPECT_EQ(view.sheetPicture().image(), Drawn());
        EXPECT_EQ(window.windowTitle(), "Lumesta");
    }
}

// A sheet with digits (here opened from a file) is replaced only when the
// question is answered Yes; No makes nothing and keeps it as it was.
TEST_F(NewPuzzles, ASheetWithDigitsIsReplacedOnlyAfterYes) {
    QTemporaryDir dir;
    SheetDigits digits{};
    digits[0][0] = 4;
    digits[9][4] = 6;  // a gap place
    const QString path = dir.filePath("sheet.lmp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(WriteSheetFile(digits)));
    file.close();
    window.openSheetFile(path);
    const QImage before = view.sheetPicture().image();

    dialogs.askAnswers = {false};
    Action("fillSheetMenuLevel1")->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "ask");
    EXPECT_EQ(dialogs.shown[0].text, "シートに数字があります。新しい問題で置き換えますか。");
    EXPECT_EQ(dialogs.shown[0].title, "Lumesta");
    // The sheet has no undo: Enter must not replace it.
    EXPECT_EQ(dialogs.shown[0].defaultAnswer, platform::DefaultAnswer::No);
    EXPECT_FALSE(window.puzzleMaker().Busy());
    QTest::qWait(20);
    EXPECT_EQ(window.sheetDigits(), digits);
    EXPECT_EQ(view.sheetPicture().image(), before);
    EXPECT_EQ(window.windowTitle(), "Lumesta " + path);

    dialogs.shown.clear();
    dialogs.askAnswers = {true};
    ChooseAndWait(1);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(window.sheetDigits()[9][4], 0);
    EXPECT_EQ(marvik::RatePuzzle(GridDigits(window.sheetDigits(), 1)).level, 1);
    EXPECT_EQ(window.windowTitle(), "Lumesta");
}

// A sheet changed while the puzzles were being made is asked about again
// when they come: No keeps what was typed meanwhile; Yes, or a sheet emptied
// again, takes them.
TEST_F(NewPuzzles, ASheetChangedMeanwhileIsAskedAboutAgain) {
    const puzzle_files::DigitGrid givens = Digits(marvik::testing::ReadPuzzles().at(0).givens);
    struct Case {
        const char* what;
        std::vector<const char*> typed;
        std::deque<bool> answers;
        bool filled;
    };
    const Case cases[] = {
        {"a digit typed, then No", {"writeDigit3"}, {false}, false},
        {"a digit typed, then Yes", {"writeDigit3"}, {true}, true},
        {"a digit typed and cleared", {"writeDigit3", "clearCell"}, {}, true},
    };
    window.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.clearSheet();
        dialogs.shown.clear();
        // Shared with the worker, which may outlive this case if it fails.
        const auto release = std::make_shared<std::atomic<bool>>(false);
        window.puzzleMaker().setMakeFunction(
            [release, givens](int, std::size_t count, std::uint64_t, std::stop_token stop,
                              const puzzle_generator::BatchProgress&) {
                while (!*release && !stop.stop_requested()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                platform::NewPuzzles puzzles(count);
                for (puzzle_generator::GeneratedPuzzle& puzzle : puzzles) {
                    puzzle.givens = givens;
                }
                return puzzles;
            });
        Action("fillSheetMenuLevel2")->trigger();
        ASSERT_TRUE(window.puzzleMaker().Busy());
        EXPECT_TRUE(dialogs.shown.empty());  // the sheet was empty
        for (const char* item : c.typed) {
            Choose(20, 20, item);
        }
        const SheetDigits typed = window.sheetDigits();
        dialogs.askAnswers = c.answers;
        *release = true;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.puzzleMaker().Busy(); }, 120000));
        ASSERT_EQ(dialogs.shown.size(), c.answers.size());
        if (!c.answers.empty()) {
            EXPECT_EQ(dialogs.shown[0].text,
                      "シートに数字があります。新しい問題で置き換えますか。");
            EXPECT_EQ(dialogs.shown[0].defaultAnswer, platform::DefaultAnswer::No);
        }
        if (c.filled) {
            for (int grid = 1; grid <= sheetGrids; ++grid) {
                EXPECT_EQ(GridDigits(window.sheetDigits(), grid), givens) << grid;
            }
        } else {
            EXPECT_EQ(window.sheetDigits(), typed);
        }
        EXPECT_EQ(view.sheetPicture().image(), Drawn());
    }
}

// After a moment the box shows the puzzles made of six; cancelling it, and
// closing the window, leave the sheet as it was.
TEST_F(NewPuzzles, CancellingOrClosingLeavesTheSheetAsItWas) {
    window.show();
    window.puzzleMaker().setMakeFunction(UntilStopped);
    Action("fillSheetMenuLevel4")->trigger();
    ASSERT_TRUE(window.puzzleMaker().Busy());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // The window answers meanwhile.
    Choose(20, 20, "writeDigit3");
    const SheetDigits digits = window.sheetDigits();
    ASSERT_EQ(digits[0][0], 3);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window.puzzleMaker().progressBox() != nullptr; }, 120000));
    QProgressDialog* box = window.puzzleMaker().progressBox();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), "Lumesta");
    EXPECT_EQ(box->maximum(), 6);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->value() == 2; }, 120000));
    QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_FALSE(window.puzzleMaker().Busy());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QTest::qWait(20);
    EXPECT_EQ(window.sheetDigits(), digits);

    dialogs.askAnswers = {true};
    Action("fillSheetMenuLevel2")->trigger();
    ASSERT_TRUE(window.puzzleMaker().Busy());
    window.close();
    EXPECT_FALSE(window.puzzleMaker().Busy());
    QTest::qWait(20);
    EXPECT_EQ(window.sheetDigits(), digits);
}

// ---- The answer page

// Grids with one solution, none or several, and a gap digit.
class Answers : public SheetWindowTest {
  protected:
    Answers() {
        const std::vector<marvik::testing::Puzzle> fixtures = marvik::testing::ReadPuzzles();
        first = fixtures.at(0);
        sixth = fixtures.at(2);
        const std::string grids[] = {
            first.givens,
            std::string(81, '.'),                         // many solutions
            "55" + std::string(79, '.'),                  // clashing givens: none
            "." + first.givens.substr(1),                 // two solutions
            "12345678.........9" + std::string(63, '.'),  // no digit for (0,8): none
            sixth.givens,
        };
        for (int grid = 1; grid <= sheetGrids; ++grid) {
            PutGrid(digits, GridOriginOf(grid), Digits(grids[grid - 1]));
        }
        digits[9][4] = 6;
        window.showSheet(digits);
    }

    // The solution digit of cell (r, c) of a solved grid.
    int Solution(int grid, int r, int c) const {
        const std::string& solution = grid == 1 ? first.solution : sixth.solution;
        return solution[static_cast<std::size_t>(9 * r + c)] - '0';
    }
    static QPoint CellAt(int grid, int r, int c) {
        const SheetPlace origin = GridOriginOf(grid);
        return ToQPoint(TilePixel({origin.row + r, origin.col + c}));
    }
    // Points of the sheet on the grid's diagonals, in the corners of cells
    // that a digit's glyph does not reach.
    static std::vector<QPoint> CrossPoints(int grid) {
        std::vector<QPoint> points;
        for (const int k : {1, 2, 6, 7}) {
            points.push_back(CellAt(grid, k, k) + QPoint(6, 6));
            points.push_back(CellAt(grid, k, 8 - k) + QPoint(22, 6));
        }
        return points;
    }

    marvik::testing::Puzzle first;
    marvik::testing::Puzzle sixth;
    SheetDigits digits{};
};

bool Dark(const QImage& image, QPoint at) {
    return qGray(image.pixel(at)) < 128;
}

// The picture: the sheet a band lower; a solved grid shows its solution in
// the sheet's tiles, the others a cross and the reason; every grid its
// number above it; nothing of the gaps.
TEST_F(Answers, ThePictureShowsTheSolutionsOrACrossAndTheNumbers) {
    const QImage page = DrawAnswerPage(digits);
    ASSERT_EQ(page.size(), QSize(552, 832 + band));
    const QImage sheet = EmptySheet();
    for (int grid = 1; grid <= sheetGrids; ++grid) {
        SCOPED_TRACE(grid);
        const bool solved = grid == 1 || grid == 6;
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                const QImage cell =
                    page.copy(QRect(CellAt(grid, r, c) + QPoint(0, band), QSize(24, 24)));
                if (solved) {
                    EXPECT_EQ(cell, Tile(Solution(grid, r, c))) << r << " " << c;
                    continue;
                }
                for (int d = 1; d <= 9; ++d) {
                    EXPECT_NE(cell, Tile(d)) << r << " " << c;
                }
            }
        }
        for (const QPoint at : CrossPoints(grid)) {
            EXPECT_EQ(Dark(page, at + QPoint(0, band)), !solved) << at.x() << "," << at.y();
        }
    }
    // The reason in the middle: the same for the same count of solutions.
    const auto middle = [&](int grid) {
        return page.copy(QRect(CellAt(grid, 3, 0) + QPoint(0, band), QSize(9 * 28, 3 * 28)));
    };
    EXPECT_EQ(middle(2), middle(4));
    EXPECT_EQ(middle(3), middle(5));
    EXPECT_NE(middle(2), middle(3));
    // The numbers: above each grid, each its own.
    std::set<std::vector<QRgb>> labels;
    for (int grid = 1; grid <= sheetGrids; ++grid) {
        const QImage label =
            page.copy(QRect(CellAt(grid, 0, 0) + QPoint(0, band - 19), QSize(80, 18)));
        std::vector<QRgb> pixels;
        int dark = 0;
        for (int y = 0; y < label.height(); ++y) {
            for (int x = 0; x < label.width(); ++x) {
                pixels.push_back(label.pixel(x, y));
                dark += Dark(label, {x, y}) ? 1 : 0;
            }
        }
        EXPECT_GT(dark, 20) << grid;
        labels.insert(pixels);
    }
    EXPECT_EQ(labels.size(), 6u);
    // A gap place shows the bare sheet, whatever it holds.
    EXPECT_EQ(page.copy(QRect(ToQPoint(TilePixel({9, 4})) + QPoint(0, band), QSize(24, 24))),
              sheet.copy(QRect(ToQPoint(TilePixel({9, 4})), QSize(24, 24))));
    // Pure black and white, as the page is printed.
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            ASSERT_TRUE(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255)) << x << "," << y;
        }
    }
}

// Printed as the sheet is, with the same copies prompt, the band higher; the
// answers follow the sheet as it stands.
TEST_F(Answers, PrintedWithTheCopiesPromptFromTheSheetAsItStands) {
    ShowWithClientArea(600, 900);
    dialogs.inputAnswers = {"2"};
    window.printAnswers();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "部数を入力してください。");
    EXPECT_EQ(dialogs.shown[0].title, "印刷部数");
    EXPECT_EQ(printer.jobs, 2);
    EXPECT_EQ(printer.lastOffset, QPoint(860, 860 - band * 15));
    EXPECT_EQ(printer.lastImage, DrawAnswerPage(digits));

    // Grid 1 made to clash: it is crossed out now.
    Choose(15 + 28, 15, "writeDigit5");
    ASSERT_EQ(window.sheetDigits()[0][1], 5);
    dialogs.inputAnswers = {"1"};
    window.printAnswers();
    EXPECT_EQ(printer.jobs, 3);
    EXPECT_TRUE(Dark(printer.lastImage, CrossPoints(1)[0] + QPoint(0, band)));

    // Cancelled: nothing printed; a failure: said with its reason.
    dialogs.inputAnswers = {QString()};
    window.printAnswers();
    EXPECT_EQ(printer.calls, 2);
    dialogs.shown.clear();
    printer.failure = "既定のプリンターが設定されていません。";
    dialogs.inputAnswers = {"1"};
    window.printAnswers();
    EXPECT_EQ(Messages(),
              "Lumesta: 印刷できませんでした。\n既定のプリンターが設定されていません。;");
}

// The PDF page: the grids where the sheet's PDF has them, the solution digits
// as the sheet draws the same digits there, a cross over the grids without
// one solution, and the numbers above the grids.
TEST_F(Answers, ThePdfPageHasTheGridsWhereTheSheetHasThem) {
    QTemporaryDir dir;
    const QString answersPath = dir.filePath("answers.pdf");
    dialogs.fileAnswers = {answersPath};
    window.saveAnswersAsPdf();
    ASSERT_EQ(dialogs.shown.size(), 1u) << Messages().toStdString();
    EXPECT_EQ(dialogs.shown[0].kind, "save");
    EXPECT_EQ(dialogs.shown[0].text, "PDF(*.pdf)|*.pdf");

    // The sheet with the two solutions written in as digits.
    SheetDigits solved = digits;
    PutGrid(solved, GridOriginOf(1), Digits(first.solution));
    PutGrid(solved, GridOriginOf(6), Digits(sixth.solution));
    window.showSheet(solved);
    const QString sheetPath = dir.filePath("sheet.pdf");
    dialogs.fileAnswers = {sheetPath};
    window.saveSheetAsPdf();

    const std::optional<SheetOnPage> answers = MeasureSheet(answersPath, Extent::GridLines);
    const std::optional<SheetOnPage> sheet = MeasureSheet(sheetPath);
    ASSERT_TRUE(answers && sheet);
    EXPECT_EQ(answers->pages, 1);
    EXPECT_NEAR(answers->originMm.x(), SheetOffsetMm(), 0.5);
    EXPECT_NEAR(answers->originMm.y(), SheetOffsetMm(), 0.5);
    EXPECT_NEAR(answers->originMm.x(), sheet->originMm.x(), 0.2);
    EXPECT_NEAR(answers->originMm.y(), sheet->originMm.y(), 0.2);
    EXPECT_NEAR(answers->sizeMm.width(), sheet->sizeMm.width(), 0.2);
    EXPECT_NEAR(answers->sizeMm.height(), sheet->sizeMm.height(), 0.2);
    // Each answer's glyph is nearest to a glyph of the same digit on the
    // sheet's page (the two pictures, of other heights, are scaled onto the
    // page with rows a pixel apart here and there).
    for (const int grid : {1, 6}) {
        const SheetPlace origin = GridOriginOf(grid);
        std::vector<QImage> references;
        for (int i = 0; i < 81; ++i) {
            references.push_back(sheet->Glyph(origin.row + i / 9, origin.col + i % 9));
        }
        for (int i = 0; i < 81; ++i) {
            const QImage glyph = answers->Glyph(origin.row + i / 9, origin.col + i % 9);
            EXPECT_GT(answers->GlyphPixels(origin.row + i / 9, origin.col + i % 9), 5);
            int nearest = 0;
            for (int k = 1; k < 81; ++k) {
                if (Differing(glyph, references[k]) < Differing(glyph, references[nearest])) {
                    nearest = k;
                }
            }
            EXPECT_EQ(Solution(grid, nearest / 9, nearest % 9), Solution(grid, i / 9, i % 9))
                << "grid " << grid << " cell " << i / 9 << "," << i % 9;
        }
    }
    for (int grid = 1; grid <= sheetGrids; ++grid) {
        const bool solved = grid == 1 || grid == 6;
        for (const QPoint at : CrossPoints(grid)) {
            EXPECT_EQ(answers->DarkPixels(QRectF(at, QSizeF(1, 1))) > 0, !solved)
                << "grid " << grid << " at " << at.x() << "," << at.y();
        }
        const QRectF label(CellAt(grid, 0, 0) - QPoint(0, 19), QSizeF(80, 18));
        EXPECT_GT(answers->DarkPixels(label), 20) << grid;
        EXPECT_EQ(sheet->DarkPixels(label), 0) << grid;
    }
}

}  // namespace
}  // namespace pressik::sheet_test
