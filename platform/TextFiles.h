// Reading files that a person names (opened, dropped, named at start) and the
// programs' own files, and saving files atomically. A file is read only when
// it is a regular file, and never beyond what its reader needs: a named pipe,
// a device or a folder is refused without waiting for it, and an endless or
// huge file without taking all memory.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "puzzle_files/PuzzleFile.h"

namespace platform {

// The most of a file that is ever read: far more than a real puzzle or sheet
// file holds (their own formats are a few kilobytes).
inline constexpr std::size_t maxReadBytes = 16 * 1024 * 1024;

// The whole content of the file, or nothing when it cannot be opened or
// read, is no regular file or is larger than maxReadBytes. The file is closed
// before this returns.
std::optional<std::string> ReadWholeFile(const QString& path);

// The puzzle a file holds, told by its content as
// puzzle_files::ReadPuzzleFileOrText tells it; the file is read a piece at a
// time and no further than that puzzle. Nothing as ReadWholeFile refuses a
// file, or when the file's first maxReadBytes hold no puzzle. With
// candidates, that receives the candidates the puzzle text wrote, if any.
std::optional<puzzle_files::PuzzleData> ReadPuzzleFromFile(
    const QString& path, std::optional<puzzle_files::CandidateGrid>* candidates = nullptr);

// Writes text to path through a file beside it that is renamed over the
// target only once it is complete, so a failed save never leaves a shortened
// file in place of the old one. Returns whether the save succeeded.
bool SaveWholeFile(const QString& path, std::string_view text);

}  // namespace platform
