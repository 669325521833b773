// The real window under the offscreen platform, with scripted dialogs, and
// the mouse actions the tests use.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "board/Board.h"
#include "puzzle_files/PuzzleFile.h"
#include "solver_window/SolverWindow.h"
#include "tests/support/ButtonPrinting.h"

#include "tests/support/ScriptedDialogs.h"

namespace marvik::testing {

// The technique buttons in number order, but for the row and column quint
// buttons, which lie outside their frame, out of sight.
inline constexpr Button techniqueButtonsInSight[] = {
    Button::Pointing,         Button::Claiming,          Button::BoxHiddenPairs,
    Button::RowNakedPairs,    Button::ColumnNakedPairs,  Button::BoxNakedPairs,
    Button::RowHiddenPairs,   Button::ColumnHiddenPairs, Button::BoxNakedTriples,
    Button::RowTriples,       Button::ColumnTriples,     Button::RowNakedQuads,
    Button::ColumnNakedQuads, Button::CrossBandXWings,   Button::PairChains,
    Button::TarselWings};

// What the window shows of the board and what a step of the history brings
// back: the board's mode, digits, flags, cube and masks, the enabling of
// every button, the texts of the labels and the board picture.
struct WindowState {
    std::uint8_t inputMode;
    ByteGrid digits;
    ByteGrid filled;
    ByteGrid given;
    ExclusionCube excluded;
    MaskGrid masks;
    std::vector<bool> enabled;
    QStringList labels;
    QImage picture;
};

class WindowTest : public ::testing::Test {
  protected:
    WindowTest() { form.show(); }

    Board& board() { return form.session().board(); }

    void Press(Button button) { QTest::mouseClick(&form.button(button), Qt::LeftButton); }
    // Presses at pixel row y of the palette.
    void ClickPalette(int y) { QTest::mouseClick(&form.palette(), Qt::LeftButton, {}, {15, y}); }
    void ChooseDigit(int d) { ClickPalette(30 * (d - 1) + 15); }
    void ClickCell(Qt::MouseButton button, int row, int col) {
        QTest::mouseClick(&form.board(), button, {}, {30 * col + 15, 30 * row + 15});
    }
    // Chooses d on the palette and left-clicks the cell.
    void Place(int d, int row, int col) {
        ChooseDigit(d);
        ClickCell(Qt::LeftButton, row, col);
    }
    // The enabling and "正解" as a press or an answer leaves them, set
    // directly to start a test from them.
    void SetEnabled(Button button, bool enabled) {
        form.session().SetEnabled(button, enabled);
        form.showSession();
    }
    void ShowSolved(bool shown = true) {
        form.session().SetSolvedShown(shown);
        form.showSession();
    }
    void Trigger(const char* menuItem) { form.findChild<QAction*>(menuItem)->trigger(); }
    // Opens a puzzle file holding the board's mode, digits and flags.
    void OpenBoard(const Board& board) {
        const QString path = QDir(files.path()).filePath("board.kvr");
        WriteBoardFile(path, board);
        dialogs.fileAnswers.push_back(path);
        Trigger("openPuzzleAction");
    }
    // Writes the board's mode, digits and flags as a puzzle file.
    static void WriteBoardFile(const QString& path, const Board& board) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(puzzle_files::WritePuzzleFile(
            {board.inputMode, board.cellDigit, board.cellFilled, board.cellGiven})));
    }

    QString SolvedText() { return form.solvedLabel().text(); }
    // The remaining count of digit 1 to 9.
    QString CountText(int digit) { return form.remainingCount(digit).text(); }
    // The texts of every label: "正解", the version, the counts of 1 to 9.
    static QStringList LabelTexts(SolverWindow& window) {
        QStringList texts{window.solvedLabel().text(), window.versionLabel().text()};
        for (int d = 1; d <= 9; ++d) {
            texts << window.remainingCount(d).text();
        }
        return texts;
    }
    bool Enabled(Button button) { return form.button(button).isEnabled(); }

    // The 24x24 block of the board at the cell's sprite origin.
    QImage CellPixels(int row, int col) {
        const PixelPoint at = cellOrigin(row, col);
        return form.board().image().copy(at.x, at.y, 24, 24);
    }
    // The 24x24 sprite of the sprite sheet at source.
    QImage Sprite(PixelPoint source) {
        return form.spriteSheet().image().copy(source.x, source.y, 24, 24);
    }

    WindowState State() { return StateOf(form); }
    static WindowState StateOf(SolverWindow& window) {
        const Board& b = window.session().board();
        WindowState state{b.inputMode, b.cellDigit, b.cellFilled,
                          b.cellGiven, b.excluded,  b.excludedMask,
                          {},          {},          window.board().image()};
        for (const Button n : allButtons) {
            state.enabled.push_back(window.button(n).isEnabled());
        }
        state.labels = LabelTexts(window);
        return state;
    }
    // Names every part in which the states differ.
    static ::testing::AssertionResult SameState(const WindowState& now,
                                                const WindowState& expected) {
        std::string differ;
        const auto check = [&](bool same, const char* part) {
            if (!same) {
                differ += std::string(differ.empty() ? "" : ", ") + part;
            }
        };
        check(now.inputMode == expected.inputMode, "mode");
        check(now.digits == expected.digits, "digits");
        check(now.filled == expected.filled, "filled flags");
        check(now.given == expected.given, "given flags");
        check(now.excluded == expected.excluded, "cube");
        check(now.masks == expected.masks, "masks");
        check(now.enabled == expected.enabled, "enabling");
        check(now.labels == expected.labels, "labels");
        check(now.picture == expected.picture, "picture");
        if (differ.empty()) {
            return ::testing::AssertionSuccess();
        }
        auto failure = ::testing::AssertionFailure() << "the states differ in " << differ;
        if (now.labels != expected.labels) {
            failure << " (labels " << now.labels.join("|").toStdString() << ", expected "
                    << expected.labels.join("|").toStdString() << ")";
        }
        return failure;
    }

    platform::ScriptedDialogs dialogs;
    SolverWindow form{&dialogs};
    QTemporaryDir files;
};

}  // namespace marvik::testing
