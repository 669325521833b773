// How long the board takes to draw with the 表示 menu's view: the picture as
// shown (the sprites layer with everything over it, Picture::Shown) with the
// candidates, the chosen digit and a technique's struck candidates on show,
// the same with everything off, and the plan of the view alone. On the
// bench puzzles as entered, in the real window on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "bench/BenchBoards.h"
#include "hints/CandidateView.h"
#include "puzzle_files/PuzzleFile.h"
#include "solver_window/SolverWindow.h"

#include "tests/support/ScriptedDialogs.h"

namespace marvik::bench {
namespace {

struct Window {
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<SolverWindow> form;
};

// The puzzle opened from a file, the view's choices as given, digit 5
// chosen and, with the view on, the first technique that rules something
// out pressed.
std::shared_ptr<Window> OpenWindow(const NamedPuzzle& puzzle, bool view, const QString& folder) {
    auto window = std::make_shared<Window>();
    window->form = std::make_unique<SolverWindow>(&window->dialogs);
    SolverWindow& form = *window->form;
    const Board board = EnteredGivens(puzzle.givens);
    const QString path = QDir(folder).filePath(QString(puzzle.name) + ".kvr");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::fromStdString(puzzle_files::WritePuzzleFile(
        {board.inputMode, board.cellDigit, board.cellFilled, board.cellGiven})));
    file.close();
    window->dialogs.fileAnswers.push_back(path);
    form.openPuzzle();
    form.choosePaletteDigit(PaletteIndexAt(4 * 30 + 15) + 1);
    if (view) {
        form.findChild<QAction*>("candidatesAction")->trigger();
        form.findChild<QAction*>("highlightAction")->trigger();
        for (const TechniqueButton& button : techniqueButtons) {
            const std::size_t shown = window->dialogs.shown.size();
            form.button(button.button).click();
            if (window->dialogs.shown.size() != shown) {
                break;
            }
        }
    }
    return window;
}

void Shown(benchmark::State& state, std::shared_ptr<Window> window) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(window->form->board().shown());
    }
}

void Plan(benchmark::State& state, const Board& board) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlanBoardView(board, {.candidates = true, .highlightDigit = 5}));
    }
}

}  // namespace
}  // namespace marvik::bench

int main(int argc, char** argv) {
    using namespace marvik::bench;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The view's choices are settings; keep them out of the user's own.
    const QTemporaryDir folder;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings::setPath(format, scope, folder.path());
        }
    }
    benchmark::Initialize(&argc, argv);
    for (const NamedPuzzle& puzzle : benchPuzzles) {
        const std::string name = puzzle.name;
        benchmark::RegisterBenchmark(("Shown/" + name + "/view").c_str(), Shown,
                                     OpenWindow(puzzle, true, folder.path()));
        QSettings().clear();
        benchmark::RegisterBenchmark(("Shown/" + name + "/off").c_str(), Shown,
                                     OpenWindow(puzzle, false, folder.path()));
        benchmark::RegisterBenchmark(("PlanBoardView/" + name).c_str(), Plan,
                                     BoardFromGivens(puzzle.givens));
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
