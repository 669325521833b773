// The search on its own thread: it hands on the path as found, a newer
// search or a cancel drops what an older one found, and the news are told
// once until taken.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "solution_path/PathWorker.h"
#include "tests/support/Puzzles.h"

namespace marvik {
namespace {

std::vector<std::string> Lines(const std::vector<PathStep>& steps, const PathEnd* end) {
    std::vector<std::string> lines;
    for (const PathStep& step : steps) {
        lines.push_back(StepLine(step));
    }
    if (end != nullptr) {
        lines.push_back(EndLine(*end));
    }
    return lines;
}

// A news callback that holds the search's thread on its first call until
// the test lets it go, as a slow press would.
class HeldNews {
  public:
    void Tell() {
        std::unique_lock lock(mutex_);
        ++told_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
    }
    void WaitUntilTold() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return told_ > 0; });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    int Told() {
        std::lock_guard lock(mutex_);
        return told_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int told_ = 0;
    bool released_ = false;
};

class PathWorkerTest : public ::testing::Test {
  protected:
    std::vector<testing::Puzzle> puzzles = testing::ReadPuzzles();
    Board first = testing::PartlySolved(puzzles.at(0), 0);
    Board second = testing::PartlySolved(puzzles.at(6), 0);
    HeldNews news;
};

TEST_F(PathWorkerTest, HandsOnThePathAsFoundAndTellsOnceUntilTaken) {
    news.Release();
    PathWorker worker([this] { news.Tell(); });
    worker.Start(second);
    worker.Wait();
    // Everything came while nothing was taken: one call.
    EXPECT_EQ(news.Told(), 1);
    const PathWorker::News taken = worker.Take();
    ASSERT_TRUE(taken.end.has_value());
    const SolutionPath path = FindPath(second);
    EXPECT_EQ(Lines(taken.steps, &*taken.end), PathLines(path));
    ASSERT_EQ(taken.steps.size(), path.steps.size());
    EXPECT_TRUE(taken.steps.back().after == path.steps.back().after);
    // Taken: nothing new is left.
    const PathWorker::News again = worker.Take();
    EXPECT_TRUE(again.steps.empty());
    EXPECT_FALSE(again.end.has_value());

    // The same worker searches again from another board.
    worker.Start(first);
    worker.Wait();
    EXPECT_EQ(news.Told(), 2);
    const PathWorker::News next = worker.Take();
    ASSERT_TRUE(next.end.has_value());
    EXPECT_EQ(Lines(next.steps, &*next.end), PathLines(FindPath(first)));
}

// The first search is held at its first step while a second one starts:
// nothing the first found, before or after, reaches the news.
TEST_F(PathWorkerTest, ANewerSearchDropsWhatTheOlderFound) {
    PathWorker worker([this] { news.Tell(); });
    worker.Start(first);
    news.WaitUntilTold();
    worker.Start(second);
    news.Release();
    worker.Wait();
    const PathWorker::News taken = worker.Take();
    ASSERT_TRUE(taken.end.has_value());
    EXPECT_EQ(Lines(taken.steps, &*taken.end), PathLines(FindPath(second)));
}

TEST_F(PathWorkerTest, ACancelledSearchLeavesNothing) {
    {
        PathWorker worker([this] { news.Tell(); });
        worker.Start(first);
        news.WaitUntilTold();
        worker.Cancel();
        news.Release();
        worker.Wait();
        const PathWorker::News taken = worker.Take();
        EXPECT_TRUE(taken.steps.empty());
        EXPECT_FALSE(taken.end.has_value());
        // Ended while searching: the destructor waits for the thread.
        worker.Start(second);
    }
}

}  // namespace
}  // namespace marvik
