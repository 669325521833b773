// What a run of marvik-solve writes, whatever it does: its results to
// standard output through a buffer handed over in pieces, every write
// checked; messages to standard error after the results before them; and
// the progress line on a terminal. No Qt.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "solve_cli/SolveRun.h"

namespace marvik::solve_cli {

using Clock = std::chrono::steady_clock;

// The message for results that could not be written, for the errno value
// error.
std::string WriteFailureMessage(int error);

// The progress line on standard error: a bar when the whole is known, else
// the count alone. It shows once the run has taken delay.
class ProgressLine {
  public:
    ProgressLine(std::FILE* err, bool enabled, Clock::time_point start, Clock::duration delay)
        : err_(err), enabled_(enabled), start_(start), delay_(delay) {}

    // puzzles done so far, and how far the run is: done of whole (whole 0
    // when it is not known).
    void Update(std::int64_t puzzles, std::uint64_t done, std::uint64_t whole,
                Clock::time_point now);
    // Takes the line away, so that another message can be written.
    void Clear();

  private:
    std::FILE* err_;
    bool enabled_;
    Clock::time_point start_;
    Clock::duration delay_;
    int shownWidth_ = 0;
};

class RunOutput {
  public:
    RunOutput(const RunStreams& streams, Clock::time_point start)
        : streams_(streams),
          progress_(streams.err, streams.progress, start, streams.progressDelay) {}

    // Where the results are appended; Flush hands them on.
    std::string& Results() { return results_; }
    // Hands the results gathered so far to out; toFile: and out's buffer
    // to the file. A write that fails is reported, and nothing more is
    // written.
    void Flush(bool toFile);
    // Flush(false) once the results gathered are many.
    void FlushWhenFull();
    // A message on err, after the results before it.
    void Say(const std::string& message);
    ProgressLine& Progress() { return progress_; }
    bool WriteFailed() const { return writeFailed_; }

  private:
    // Says once why the results could not be written; nothing more is
    // written or said afterwards.
    void Failed(int error);

    const RunStreams& streams_;
    ProgressLine progress_;
    std::string results_;
    bool writeFailed_ = false;
};

}  // namespace marvik::solve_cli
