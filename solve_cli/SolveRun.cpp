#include "solve_cli/SolveRun.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "solve_cli/CountFormat.h"
#include "solve_cli/GenerateRun.h"
#include "solve_cli/PuzzleInput.h"
#include "solve_cli/ResultFormat.h"
#include "solve_cli/RunOutput.h"
#include "solve_cli/SolvePuzzle.h"

namespace marvik::solve_cli {

namespace {

constexpr auto tickInterval = std::chrono::milliseconds(100);

// One puzzle on its way from the reader to the output.
struct Work {
    std::size_t file = 0;  // index into the options' files
    // Bytes of all inputs read up to the piece that held the puzzle: how far
    // the run is once the puzzle is written.
    std::uint64_t bytesRead = 0;
    InputPuzzle input;
    SolvedPuzzle result;
    bool done = false;
};

// Counting alone, givens that clash are no fault, in text as in a puzzle
// file: they have no solution. The buttons cannot start from them, so every
// other run reports them as a bad puzzle.
void Solve(Work& work, const SolveOptions& options) {
    const auto* candidates = work.input.candidates ? &*work.input.candidates : nullptr;
    if (!work.input.reason.empty()) {
        if (options.countOnly && work.input.givensClash) {
            work.result.solutions = 0;
        } else {
            work.result.reason = work.input.reason;
        }
    } else if (options.countOnly) {
        work.result = CountGivens(work.input.givens, options.solution, candidates);
    } else {
        work.result = SolveGivens(
            work.input.givens,
            {.path = options.path, .rate = options.rate, .explain = options.explain}, candidates);
        if (options.count && work.result.ok()) {
            work.result.solutions = CountGivens(work.input.givens, false, candidates).solutions;
        }
    }
}

// Puzzles handed to the solving threads in input order and taken back in the
// same order. At most `limit` wait in the window at any time.
class OrderedWork {
  public:
    OrderedWork(const SolveOptions& options, int threads, std::size_t limit)
        : options_(options), limit_(limit) {
        for (int i = 0; i < threads; ++i) {
            threads_.emplace_back([this] { Serve(); });
        }
    }

    ~OrderedWork() {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        workAdded_.notify_all();
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }

    bool Full() {
        std::lock_guard lock(mutex_);
        return window_.size() >= limit_;
    }
    bool Empty() {
        std::lock_guard lock(mutex_);
        return window_.empty();
    }

    void Add(Work work) {
        {
            std::lock_guard lock(mutex_);
            window_.push_back(std::move(work));
        }
        workAdded_.notify_one();
    }

    // Moves the finished puzzles at the front to out, waiting up to timeout
    // for the first of them.
    void TakeDone(std::vector<Work>& out, Clock::duration timeout) {
        std::unique_lock lock(mutex_);
        workDone_.wait_for(lock, timeout,
                           [this] { return !window_.empty() && window_.front().done; });
        while (!window_.empty() && window_.front().done) {
            out.push_back(std::move(window_.front()));
            window_.pop_front();
            ++front_;
        }
    }

  private:
    void Serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            workAdded_.wait(lock, [this] { return closing_ || next_ < front_ + window_.size(); });
            if (next_ == front_ + window_.size()) {
                return;  // closing with nothing left
            }
            // Taken from the back and the front by the other threads, the
            // deque keeps this element where it is.
            Work& work = window_[next_ - front_];
            ++next_;
            lock.unlock();
            Solve(work, options_);
            lock.lock();
            work.done = true;
            workDone_.notify_one();
        }
    }

    const SolveOptions& options_;
    std::size_t limit_;
    std::mutex mutex_;
    std::condition_variable workAdded_;
    std::condition_variable workDone_;
    std::deque<Work> window_;
    std::uint64_t front_ = 0;  // the number in input order of window_.front()
    std::uint64_t next_ = 0;   // the number of the next puzzle to solve
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

class Run {
  public:
    Run(const SolveOptions& options, const RunStreams& streams)
        : options_(options),
          jobs_(options.jobs > 0 ? options.jobs : AvailableCores()),
          start_(Clock::now()),
          lastTick_(start_),
          out_(streams, start_) {
        totals_.rated = options.rate;
    }

    int Go() {
        for (const std::string& name : options_.files) {
            struct stat status {};
            const bool regular =
                name == "-" ? ::fstat(0, &status) == 0 && S_ISREG(status.st_mode)
                            : ::stat(name.c_str(), &status) == 0 && S_ISREG(status.st_mode);
            bytesTotal_ += regular ? static_cast<std::uint64_t>(status.st_size) : 0;
        }
        if (options_.format == Format::Csv && options_.summary != Summary::Only) {
            if (options_.countOnly) {
                AppendCountCsvHeader(options_.solution, out_.Results());
            } else {
                AppendCsvHeader(out_.Results(), options_.count, options_.rate, options_.explain);
            }
        }
        if (jobs_ > 1) {
            pool_.emplace(options_, jobs_,
                          std::max<std::size_t>(256, 64 * static_cast<std::size_t>(jobs_)));
        }
        for (std::size_t file = 0; file < options_.files.size() && !out_.WriteFailed(); ++file) {
            ReadInput(file);
        }
        if (pool_) {
            while (!pool_->Empty() && !out_.WriteFailed()) {
                EmitDone();
            }
            pool_.reset();
        }
        if (out_.WriteFailed()) {
            out_.Progress().Clear();
            return exitWriteFailed;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
        if (options_.summary != Summary::None) {
            if (options_.summary == Summary::AfterResults && options_.format == Format::Csv) {
                out_.Results() += '\n';
            }
            if (options_.countOnly) {
                AppendCountSummary(options_.format, totals_, seconds, jobs_, out_.Results());
            } else {
                AppendSummary(options_.format, totals_, seconds, jobs_, out_.Results());
            }
        }
        out_.Progress().Clear();
        out_.Flush(true);
        return out_.WriteFailed() ? exitWriteFailed : status_;
    }

  private:
    void ReadInput(std::size_t file) {
        const std::string& name = options_.files[file];
        InputReader reader;
        std::string error;
        if (!reader.Open(name, error)) {
            out_.Say("marvik-solve: " + name + ": 読み込めませんでした (" + error + ")。");
            status_ = exitUsageOrInput;
            return;
        }
        std::int64_t puzzles = 0;
        const std::uint64_t bytesBefore = bytesReadBefore_;
        std::vector<InputPuzzle> batch;
        for (bool more = true; more && !out_.WriteFailed();) {
            batch.clear();
            more = reader.Next(batch, error);
            const std::uint64_t bytesRead = bytesBefore + reader.BytesRead();
            for (InputPuzzle& input : batch) {
                ++puzzles;
                Work work{file, bytesRead, std::move(input), {}, false};
                if (pool_) {
                    while (pool_->Full()) {
                        EmitDone();
                    }
                    pool_->Add(std::move(work));
                } else {
                    Solve(work, options_);
                    Emit(work);
                    Tick();
                }
            }
            if (pool_) {
                EmitDone(Clock::duration::zero());
            }
        }
        bytesReadBefore_ += reader.BytesRead();
        if (out_.WriteFailed()) {
            return;
        }
        if (!error.empty()) {
            out_.Say("marvik-solve: " + name + ": 読み込めませんでした (" + error + ")。");
            status_ = exitUsageOrInput;
        } else if (puzzles == 0) {
            out_.Say("marvik-solve: " + name + ": 問題がありません。");
            status_ = std::max(status_, exitBadPuzzle);
        }
    }

    // Writes the finished puzzles at the front of the window, waiting a
    // little for them.
    void EmitDone(Clock::duration timeout = tickInterval) {
        done_.clear();
        pool_->TakeDone(done_, timeout);
        if (done_.empty()) {
            // Waiting for the front: what is written so far goes out now.
            out_.Flush(true);
        }
        for (const Work& work : done_) {
            Emit(work);
        }
        Tick();
    }

    void Emit(const Work& work) {
        const SolvedPuzzle& result = work.result;
        totals_.Add(result);
        bytesDone_ = work.bytesRead;
        const std::string& file = options_.files[work.file];
        if (!result.ok()) {
            const int line = work.input.puzzleFile && result.rejectedRow >= 0
                                 ? PuzzleFileLine(result.rejectedRow, result.rejectedCol)
                                 : work.input.line;
            out_.Say(file + ":" + std::to_string(line) + ": " + result.reason);
            status_ = std::max(status_, exitBadPuzzle);
            return;
        }
        if (options_.summary == Summary::Only || (options_.stuckOnly && result.report.solved)) {
            return;
        }
        if (options_.countOnly) {
            AppendCountResult(options_.format, file, work.input.line, result, options_.solution,
                              out_.Results());
        } else {
            AppendResult(options_.format, file, work.input.line, result, out_.Results());
        }
        out_.FlushWhenFull();
    }

    // Every tenth of a second: what is written so far goes out, and the
    // progress line is drawn again.
    void Tick() {
        const Clock::time_point now = Clock::now();
        if (now - lastTick_ < tickInterval) {
            return;
        }
        lastTick_ = now;
        out_.Flush(true);
        out_.Progress().Update(totals_.puzzles, bytesDone_, bytesTotal_, now);
    }

    const SolveOptions& options_;
    int jobs_;
    Clock::time_point start_;
    Clock::time_point lastTick_;
    RunOutput out_;
    std::optional<OrderedWork> pool_;
    std::vector<Work> done_;
    Totals totals_;
    std::uint64_t bytesTotal_ = 0;
    std::uint64_t bytesReadBefore_ = 0;  // the inputs before the one being read
    std::uint64_t bytesDone_ = 0;        // up to the piece of the last puzzle written
    int status_ = exitGood;
};

}  // namespace

int RunSolve(const SolveOptions& options, const RunStreams& streams) {
    return Run(options, streams).Go();
}

int SolveMain(const std::vector<std::string>& arguments, const RunStreams& streams) {
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.ok()) {
        std::fprintf(streams.err,
                     "marvik-solve: %s\n詳しくは 'marvik-solve --help' を見てください。\n",
                     parsed.error.c_str());
        return exitUsageOrInput;
    }
    if (parsed.options.help || parsed.options.version) {
        const std::string text = parsed.options.help ? HelpText() : VersionText();
        errno = 0;
        if (std::fwrite(text.data(), 1, text.size(), streams.out) != text.size() ||
            std::fflush(streams.out) != 0) {
            std::fprintf(streams.err, "%s\n", WriteFailureMessage(errno).c_str());
            return exitWriteFailed;
        }
        return exitGood;
    }
    if (parsed.options.generate > 0) {
        return RunGenerate(parsed.options, streams);
    }
    return RunSolve(parsed.options, streams);
}

}  // namespace marvik::solve_cli
