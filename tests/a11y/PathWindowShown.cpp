// Kivaro with its path window open beside it, as the accessibility test walks
// them: the first fixture puzzle opened, its whole path found and the first
// row chosen, so that every button of the path window is enabled.
#include <QApplication>
#include <QTreeWidget>

#include "platform/AccessibilityGuard.h"
#include "puzzle_files/PuzzleText.h"
#include "solver_window/SolverWindow.h"
#include "tests/support/PuzzleLines.h"
#include "tests/support/Puzzles.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::GuardAccessibilityBridge(&app);
    marvik::SolverWindow window;
    window.show();
    window.session().OpenPuzzle(puzzle_files::PuzzleDataFromGivens(
        test_support::Grid(marvik::testing::ReadPuzzles().at(0).givens)));
    window.showPath();
    marvik::PathWindow& path = *window.pathWindow();
    path.finish();
    path.list().setCurrentItem(path.list().topLevelItem(0));
    return QApplication::exec();
}
