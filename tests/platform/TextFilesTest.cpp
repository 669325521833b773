// Reading the files a person names: only regular files are read, never in a
// way that waits, and never more of them than their reader needs.
#include "platform/TextFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "puzzle_files/PuzzleText.h"
#include "tests/support/SpecialFiles.h"

namespace platform {
namespace {

constexpr std::string_view puzzleLine =
    "5.7.9...4........864..72...8..95.....9........15.67........5....6.4...2...2..641.";

class TextFiles : public ::testing::Test {
  protected:
    // A file of head and then zero bytes up to size.
    QString Make(const QString& name, const std::string& head, std::uint64_t size) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(test_support::MakeSparseFile(path.toStdString(), head, size));
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(TextFiles, OnlyRegularFilesAreReadAndNoMoreThanTheReaderNeeds) {
    const std::string text = std::string(puzzleLine) + "\n";
    const auto puzzle = puzzle_files::ReadPuzzleFileOrText(text);
    ASSERT_TRUE(puzzle);
    const QString pipe = dir.filePath("pipe");
    ASSERT_TRUE(test_support::MakeNamedPipe(pipe.toStdString()));
    const struct {
        const char* what;
        QString path;
        std::optional<std::string> whole;
        bool hasPuzzle;
        std::uint64_t mostBytesRead;  // by the puzzle reader
    } cases[] = {
        {"a small file", Make("small.txt", text, text.size()), text, true, text.size()},
        {"an empty file", Make("empty.txt", "", 0), "", false, 0},
        {"a missing file", dir.filePath("missing.txt"), std::nullopt, false, 0},
        {"a named pipe without a writer", pipe, std::nullopt, false, 0},
        {"a folder", dir.path(), std::nullopt, false, 0},
        {"an endless device", "/dev/zero", std::nullopt, false, 0},
        {"a device", "/dev/null", std::nullopt, false, 0},
        {"a large file with a puzzle first", Make("large.txt", text, 64 << 20), std::nullopt, true,
         64 << 10},
        {"a large file without a line end", Make("zeros.txt", "", 64 << 20), std::nullopt, false,
         maxReadBytes + (64 << 10)},
        {"a file just within the limit", Make("limit.txt", text, maxReadBytes),
         text + std::string(maxReadBytes - text.size(), '\0'), true, 64 << 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<std::string> whole;
        EXPECT_TRUE(test_support::EndsWithoutAWriter(pipe.toStdString(),
                                                     [&] { whole = ReadWholeFile(c.path); }));
        EXPECT_EQ(whole, c.whole);
        std::optional<puzzle_files::PuzzleData> read;
        const std::uint64_t before = test_support::BytesReadByThisProcess();
        EXPECT_TRUE(test_support::EndsWithoutAWriter(pipe.toStdString(),
                                                     [&] { read = ReadPuzzleFromFile(c.path); }));
        // Reading the count reads a few bytes too.
        EXPECT_LE(test_support::BytesReadByThisProcess() - before, c.mostBytesRead + 4096);
        EXPECT_EQ(read, c.hasPuzzle ? puzzle : std::nullopt);
    }
}

}  // namespace
}  // namespace platform
