#include "solve_cli/GenerateRun.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <random>
#include <stop_token>
#include <thread>
#include <vector>

#include "puzzle_generator/Generator.h"
#include "solve_cli/ResultFormat.h"
#include "solve_cli/RunOutput.h"

namespace marvik::solve_cli {

namespace {

using puzzle_generator::GeneratedPuzzle;
using puzzle_generator::PuzzleRequest;

constexpr auto tickInterval = std::chrono::milliseconds(100);

// A seed below 2^53, so that it is a whole number that any JSON reader keeps
// exactly.
std::uint64_t RandomSeed() {
    std::random_device device;
    const std::uint64_t bits = (std::uint64_t{device()} << 32) | device();
    return bits & ((std::uint64_t{1} << 53) - 1);
}

// Puzzles made on threads in any order and taken in order: puzzle i waits in
// slot i % slots until it is taken, and no thread starts a puzzle a whole
// round of slots ahead of the next one to be taken.
class OrderedPuzzles {
  public:
    OrderedPuzzles(const PuzzleRequest& request, std::uint64_t seed, std::uint64_t count,
                   int threads, std::size_t slots)
        : request_(request), seed_(seed), count_(count), slots_(slots) {
        for (int i = 0; i < threads; ++i) {
            threads_.emplace_back([this] { Serve(); });
        }
    }

    ~OrderedPuzzles() {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        stop_.request_stop();
        slotFreed_.notify_all();
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }

    // The next puzzle in order, waiting up to timeout for it.
    std::optional<GeneratedPuzzle> Take(Clock::duration timeout) {
        std::unique_lock lock(mutex_);
        std::optional<GeneratedPuzzle>& slot = slots_[taken_ % slots_.size()];
        if (!puzzleMade_.wait_for(lock, timeout, [&slot] { return slot.has_value(); })) {
            return std::nullopt;
        }
        std::optional<GeneratedPuzzle> puzzle = std::move(slot);
        slot.reset();
        ++taken_;
        lock.unlock();
        slotFreed_.notify_all();
        return puzzle;
    }

  private:
    void Serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            slotFreed_.wait(lock, [this] {
                return closing_ || next_ == count_ || next_ < taken_ + slots_.size();
            });
            if (closing_ || next_ == count_) {
                return;
            }
            const std::uint64_t index = next_++;
            lock.unlock();
            std::optional<GeneratedPuzzle> puzzle = puzzle_generator::GeneratePuzzle(
                request_, puzzle_generator::PuzzleSeed(seed_, index), stop_.get_token());
            lock.lock();
            if (!puzzle) {
                return;  // stopped
            }
            slots_[index % slots_.size()] = std::move(puzzle);
            puzzleMade_.notify_all();
        }
    }

    const PuzzleRequest request_;
    const std::uint64_t seed_;
    const std::uint64_t count_;
    std::mutex mutex_;
    std::condition_variable puzzleMade_;
    std::condition_variable slotFreed_;
    std::vector<std::optional<GeneratedPuzzle>> slots_;
    std::uint64_t next_ = 0;   // the next puzzle to start
    std::uint64_t taken_ = 0;  // the next puzzle to take
    bool closing_ = false;
    std::stop_source stop_;
    std::vector<std::thread> threads_;
};

}  // namespace

int RunGenerate(const SolveOptions& options, const RunStreams& streams) {
    const Clock::time_point start = Clock::now();
    RunOutput out(streams, start);
    const std::uint64_t seed = options.seed.value_or(RandomSeed());
    if (!options.seed) {
        out.Say("marvik-solve: シードは " + std::to_string(seed) + " です（--seed " +
                std::to_string(seed) + " で同じ問題をもう一度作れます）。");
    }
    const PuzzleRequest request{options.level, options.symmetry, 0};
    const int jobs = options.jobs > 0 ? options.jobs : AvailableCores();
    const std::uint64_t count = options.generate;
    // On one thread the puzzles are made here, one after the other.
    std::optional<OrderedPuzzles> pool;
    if (jobs > 1) {
        pool.emplace(request, seed, count, static_cast<int>(std::min<std::uint64_t>(jobs, count)),
                     std::max<std::size_t>(256, 64 * static_cast<std::size_t>(jobs)));
    }
    if (options.format == Format::Csv) {
        AppendGeneratedCsvHeader(out.Results());
    }
    Clock::time_point lastTick = start;
    const auto tick = [&](std::uint64_t done) {
        const Clock::time_point now = Clock::now();
        if (now - lastTick >= tickInterval) {
            lastTick = now;
            out.Flush(true);
            out.Progress().Update(static_cast<std::int64_t>(done), done, count, now);
        }
    };
    for (std::uint64_t i = 0; i < count && !out.WriteFailed(); ++i) {
        std::optional<GeneratedPuzzle> puzzle;
        if (!pool) {
            puzzle =
                puzzle_generator::GeneratePuzzle(request, puzzle_generator::PuzzleSeed(seed, i));
        }
        while (!puzzle) {
            puzzle = pool->Take(tickInterval);
            if (!puzzle) {
                // Waiting: what is written so far goes out now.
                out.Flush(true);
                tick(i);
            }
        }
        AppendGenerated(options.format, options.rate, i + 1, *puzzle, options.symmetry, seed,
                        out.Results());
        out.FlushWhenFull();
        tick(i + 1);
    }
    pool.reset();
    out.Progress().Clear();
    out.Flush(true);
    return out.WriteFailed() ? exitWriteFailed : exitGood;
}

}  // namespace marvik::solve_cli
