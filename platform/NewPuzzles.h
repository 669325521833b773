// New puzzles in the windows: the levels as a submenu, and a maker that runs
// the generator on a worker thread so that the window goes on answering
// while it works, with a busy cursor and, after a moment, a box to cancel it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <thread>
#include <vector>

#include "puzzle_generator/Generator.h"

class QMenu;
class QWidget;

namespace platform {

using NewPuzzles = std::vector<puzzle_generator::GeneratedPuzzle>;

// Adds a submenu named name with caption at the end of menu, one item a
// level as the rating names it ("1 入門(&1)" to "6 超難問(&6)", named
// name + "Level1" to "Level6"); an item calls chosen with its level.
QMenu* AddLevelMenu(QMenu& menu, const char* name, const char* caption, QObject* context,
                    std::function<void(int level)> chosen);

class PuzzleMaker : public QObject {
    Q_OBJECT

  public:
    // How count puzzles of a level are made from a seed, on the worker
    // thread: at stop it ends soon with fewer; progress is told the puzzles
    // done. By default the generator with a half turn on up to count cores.
    using MakeFunction = std::function<NewPuzzles(int level, std::size_t count, std::uint64_t seed,
                                                  std::stop_token stop,
                                                  const puzzle_generator::BatchProgress& progress)>;
    using Done = std::function<void(const NewPuzzles& puzzles)>;

    // window: over which the busy cursor and the progress box show (the
    // box titled title); closing it cancels.
    PuzzleMaker(QWidget* window, QString title);
    // Cancels, waiting for the worker.
    ~PuzzleMaker() override;

    // Starts making count puzzles of level 1 to 6 from a new random seed,
    // after cancelling what was being made. done gets all count of them on
    // the window's thread, and is not called when the making is cancelled.
    void Make(int level, std::size_t count, Done done);
    // Stops the worker and waits for it (an attempt at a puzzle at most);
    // nothing is delivered.
    void Cancel();
    bool Busy() const { return busy_; }
    // The box with the count and "キャンセル", shown once the making has
    // taken longer than progressDelayMs; null until then.
    QProgressDialog* progressBox() const { return progressBox_; }
    void setMakeFunction(MakeFunction make) { make_ = std::move(make); }

    static constexpr int progressDelayMs = 300;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowProgressBox();
    void ShowProgress(std::uint64_t request, std::size_t done);
    void Finish(std::uint64_t request, const NewPuzzles& puzzles);
    // The cursor and the box go; the worker has ended.
    void EndBusy();

    QWidget* window_;
    QString title_;
    MakeFunction make_;
    Done done_;
    // Counts the requests: what a worker delivers for an earlier one is
    // dropped.
    std::uint64_t request_ = 0;
    bool busy_ = false;
    std::size_t count_ = 0;
    std::size_t doneCount_ = 0;
    QTimer progressTimer_;
    QPointer<QProgressDialog> progressBox_;
    // Last, so that it stops and is waited for before the rest goes.
    std::jthread worker_;
};

}  // namespace platform
