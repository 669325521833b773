/*
 * One thread serves the searches: Start stores a board, Serve takes it, walks its path outside the
 * lock and adds steps to news_ under the lock. search_ numbers the searches, and Start, Cancel and
 * the destructor raise it. A walk whose number no longer matches drops what it found and stops.
 * told_ limits newsReady_ to one call until Take resets it.
 */
#include "solution_path/PathWorker.h"

#include <utility>

namespace marvik {

PathWorker::PathWorker(std::function<void()> newsReady)
    : newsReady_(std::move(newsReady)), thread_([this] { Serve(); }) {}

PathWorker::~PathWorker() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        // Raising search_ makes a running walk stop at the next step it finds, so join does not
        // wait for the whole path.
        ++search_;
    }
    changed_.notify_all();
    thread_.join();
}

void PathWorker::Start(const Board& board) {
    {
        std::lock_guard lock(mutex_);
        ++search_;
        board_ = board;
        searching_ = true;
        news_ = {};
        told_ = false;
    }
    changed_.notify_all();
}

void PathWorker::Cancel() {
    {
        std::lock_guard lock(mutex_);
        ++search_;
        board_.reset();
        searching_ = false;
        news_ = {};
        told_ = false;
    }
    changed_.notify_all();
}

PathWorker::News PathWorker::Take() {
    std::lock_guard lock(mutex_);
    told_ = false;
    return std::exchange(news_, {});
}

void PathWorker::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !searching_; });
}

void PathWorker::Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return quit_ || board_.has_value(); });
        if (quit_) {
            return;
        }
        const Board board = *std::exchange(board_, std::nullopt);
        const std::uint64_t search = search_;
        lock.unlock();
        // Adds to the news of this search while it is the latest, and tells
        // the owner once until it takes them.
        const auto handOn = [&](auto&& add) {
            bool tell = false;
            {
                std::lock_guard guard(mutex_);
                if (search_ != search) {
                    return false;
                }
                add();
                tell = !std::exchange(told_, true);
            }
            if (tell) {
                newsReady_();
            }
            return true;
        };
        const PathEnd end = WalkPath(board, [&](PathStep&& step) {
            return handOn([&] { news_.steps.push_back(std::move(step)); });
        });
        // Clears searching_ only when this search is still the latest; otherwise Start or Cancel
        // has already set it.
        handOn([&] {
            news_.end = end;
            searching_ = false;
        });
        lock.lock();
        // Wakes Wait now that searching_ may be false.
        changed_.notify_all();
    }
}

}  // namespace marvik
