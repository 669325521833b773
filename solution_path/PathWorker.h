// The path searched on a thread of its own, so that a window never waits for
// it: each search works on a copy of the board it is given and hands on its
// steps as it finds them; a new search cancels the one under way, whose
// results are dropped. No Qt: the owner is told through a callback that
// there is news and takes it on its own thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "solution_path/SolutionPath.h"

namespace marvik {

class PathWorker {
  public:
    // newsReady is called on the worker's thread when the latest search has
    // found something since the last Take (once until the next Take); it
    // must not call back into the worker.
    explicit PathWorker(std::function<void()> newsReady);
    // Cancels the search under way and waits for the thread to end.
    ~PathWorker();
    PathWorker(const PathWorker&) = delete;
    PathWorker& operator=(const PathWorker&) = delete;

    // Searches the path from a copy of board; the search under way, if any,
    // ends at its next press and what it found is never handed on.
    void Start(const Board& board);
    // Ends the search under way, if any, and drops what it found.
    void Cancel();

    struct News {
        std::vector<PathStep> steps;  // in order, after those taken before
        std::optional<PathEnd> end;   // once the search is done
    };
    // What the latest search found since the last Take.
    News Take();
    // Waits until the latest search is done (or cancelled).
    void Wait();

  private:
    void Serve();

    std::function<void()> newsReady_;
    std::mutex mutex_;
    std::condition_variable changed_;
    // The latest search: its number, its board until the thread takes it up,
    // and whether it is still to run or running.
    std::uint64_t search_ = 0;
    std::optional<Board> board_;
    bool searching_ = false;
    bool quit_ = false;
    News news_;
    bool told_ = false;
    std::thread thread_;
};

}  // namespace marvik
