// Whole-file reading and saving for the two programs' own file formats.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The whole content of the file, or nothing when it cannot be opened or
// read. The file is closed before this returns.
std::optional<std::string> ReadWholeFile(const QString& path);

// Writes text to path through a file beside it that is renamed over the
// target only once it is complete, so a failed save never leaves a shortened
// file in place of the old one. Returns whether the save succeeded.
bool SaveWholeFile(const QString& path, std::string_view text);

}  // namespace platform
