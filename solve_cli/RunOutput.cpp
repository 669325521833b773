/*
 * Hands the results gathered in one string to standard output, checking each write, and keeps the
 * progress line on standard error clear of results and messages. After the first failed write,
 * Failed sets writeFailed_, and from then on Flush only discards what was gathered and Say writes
 * nothing.
 */
#include "solve_cli/RunOutput.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace marvik::solve_cli {

namespace {

// FlushWhenFull writes the results out once 64 KiB have been gathered.
constexpr std::size_t outputFlushBytes = 64 * 1024;

}  // namespace

std::string WriteFailureMessage(int error) {
    // An errno of 0 becomes EIO, so the message always gives a reason.
    return std::string("marvik-solve: 標準出力: 結果を書き込めませんでした (") +
           std::strerror(error != 0 ? error : EIO) + ")。";
}

void ProgressLine::Update(std::int64_t puzzles, std::uint64_t done, std::uint64_t whole,
                          Clock::time_point now) {
    if (!enabled_ || now - start_ < delay_) {
        return;
    }
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double rate = static_cast<double>(puzzles) / seconds;
    char line[160];
    int length = 0;
    if (whole > 0) {
        // Clamped so that done beyond whole cannot overrun the bar; e.g. 45 of 100 gives 13 '#',
        // 17 '.' and 45%.
        const double share = std::min(1.0, static_cast<double>(done) / static_cast<double>(whole));
        constexpr int width = 30;
        char bar[width + 1];
        const int full = static_cast<int>(share * width);
        for (int i = 0; i < width; ++i) {
            bar[i] = i < full ? '#' : '.';
        }
        bar[width] = '\0';
        length =
            std::snprintf(line, sizeof line, "\r[%s] %3d%%  %lld 問  毎秒 %.0f 問 ", bar,
                          static_cast<int>(share * 100.0), static_cast<long long>(puzzles), rate);
    } else {
        length = std::snprintf(line, sizeof line, "\r%lld 問  毎秒 %.0f 問 ",
                               static_cast<long long>(puzzles), rate);
    }
    std::fwrite(line, 1, static_cast<std::size_t>(std::max(length, 0)), err_);
    std::fflush(err_);
    // The widest line shown is kept so that Clear blanks all of it, even after a shorter line.
    shownWidth_ = std::max(shownWidth_, length);
}

void ProgressLine::Clear() {
    if (shownWidth_ > 0) {
        std::fprintf(err_, "\r%*s\r", shownWidth_, "");
        std::fflush(err_);
        shownWidth_ = 0;
    }
}

void RunOutput::Flush(bool toFile) {
    if (writeFailed_) {
        results_.clear();
        return;
    }
    if (!results_.empty()) {
        if (streams_.outOnTerminal) {
            progress_.Clear();
        }
        // errno is reset so that the error read after a short write is its own; with none
        // recorded, the message says EIO.
        errno = 0;
        const std::size_t written = std::fwrite(results_.data(), 1, results_.size(), streams_.out);
        const int error = errno;
        const bool complete = written == results_.size();
        results_.clear();
        if (!complete) {
            Failed(error);
            return;
        }
    }
    errno = 0;
    if (toFile && std::fflush(streams_.out) != 0) {
        Failed(errno);
    }
}

void RunOutput::FlushWhenFull() {
    if (results_.size() >= outputFlushBytes) {
        Flush(false);
    }
}

void RunOutput::Failed(int error) {
    writeFailed_ = true;
    results_.clear();
    progress_.Clear();
    std::fprintf(streams_.err, "%s\n", WriteFailureMessage(error).c_str());
    std::fflush(streams_.err);
}

void RunOutput::Say(const std::string& message) {
    // toFile true pushes earlier results out of out's buffer before the message appears on err.
    Flush(true);
    if (writeFailed_) {
        return;
    }
    progress_.Clear();
    std::fprintf(streams_.err, "%s\n", message.c_str());
    std::fflush(streams_.err);
}

}  // namespace marvik::solve_cli
