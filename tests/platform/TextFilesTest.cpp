// Reading the files a person names: only regular files are read, never in a
// way that waits, and never more of them than their reader needs. Saving whole
// files: the exact bytes, a save that cannot start, and saves whose writes
// fail part-way on a full disk or against a file-size limit. The windows' save
// tests need only show that they report a failed save; what a failed save
// leaves behind is checked here.
#include "platform/TextFiles.h"

#include <gtest/gtest.h>

#include <fstream>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "puzzle_files/PuzzleText.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/WriteFaults.h"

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
        const std::uint64_t before = test_support::BytesReadByThisThread();
        EXPECT_TRUE(test_support::EndsWithoutAWriter(pipe.toStdString(),
                                                     [&] { read = ReadPuzzleFromFile(c.path); }));
        // Reading the count reads a few bytes too.
        EXPECT_LE(test_support::BytesReadByThisThread() - before, c.mostBytesRead + 4096);
        EXPECT_EQ(read, c.hasPuzzle ? puzzle : std::nullopt);
    }
}

// The hang check itself: a reader that blocks in opening the pipe, or in
// reading it, is seen blocked and set free, however busy the machine.
TEST_F(TextFiles, TheHangCheckSeesAReaderBlockedOnThePipe) {
    const QString pipe = dir.filePath("pipe");
    ASSERT_TRUE(test_support::MakeNamedPipe(pipe.toStdString()));
    const std::string path = pipe.toStdString();
    EXPECT_FALSE(test_support::EndsWithoutAWriter(path, [&] {
        std::ifstream blocking(path);
        std::string line;
        std::getline(blocking, line);
    }));
    EXPECT_TRUE(test_support::EndsWithoutAWriter(path, [] {}));
}

using test_support::WriteFault;

QString Path(const WriteFault& fault, const char* name) {
    return QString::fromStdString(fault.Path(name));
}

// Longer than the file-size limit lets a file grow and more than a full disk
// takes, with the bytes a careless writer would change.
std::string LongText() {
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += "\" 1 2 3\"\r\n";
    }
    return text + std::string(1, '\0') + "数独\n";
}

class SavedFiles : public ::testing::Test {
  protected:
    std::string Read(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll().toStdString();
    }
    void Write(const QString& path, const std::string& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    QStringList Listing() {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
};

TEST_F(SavedFiles, ASaveWritesExactlyTheTextOverWhateverTheFileHeld) {
    const struct {
        const char* name;
        std::optional<std::string> old;  // the file before the save, if any
        std::string text;
    } cases[] = {
        {"a new file", std::nullopt, LongText()},
        {"over a longer file", std::string(5000, 'x'), "\" 1\"\r\n"},
        {"over a shorter file", "short", LongText()},
        {"an empty text", "something", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("sheet.lmp");
        QFile::remove(path);
        if (c.old) {
            Write(path, *c.old);
        }
        EXPECT_TRUE(SaveWholeFile(path, c.text));
        EXPECT_EQ(Read(path), c.text);
        EXPECT_EQ(ReadWholeFile(path), c.text);
        EXPECT_EQ(Listing(), QStringList({"sheet.lmp"}));  // nothing left beside it
    }
}

TEST_F(SavedFiles, ASaveThatCannotStartFailsAndChangesNothing) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.lmp"));
    const QString cases[] = {dir.filePath("missing/sheet.lmp"), dir.filePath("taken.lmp")};
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(SaveWholeFile(path, LongText()));
        EXPECT_EQ(Listing(), QStringList({"taken.lmp"}));
        EXPECT_TRUE(QDir(dir.filePath("taken.lmp")).isEmpty());
    }
}

// The save fails and says so; the old file keeps every byte and no part of
// the new text is left beside it, also where there was no old file. Once
// writing works again, the same save succeeds.
TEST(SaveWholeFile, AWriteThatFailsPartWayKeepsTheOldFileAndLeavesNothingBeside) {
    const std::string oldBytes = "\" 8\"\r\n";
    for (const WriteFault::Kind wanted :
         {WriteFault::Kind::fullDisk, WriteFault::Kind::fileSizeLimit}) {
        WriteFault fault(wanted);
        SCOPED_TRACE(fault.Name());
        fault.WriteFile("old.lmp", oldBytes);
        const bool asExpected = fault.Run([&] {
            const bool overOldFailed = !SaveWholeFile(Path(fault, "old.lmp"), LongText());
            const bool newFailed = !SaveWholeFile(Path(fault, "new.lmp"), LongText());
            const bool untouched = fault.Listing() == "old.lmp";
            fault.Lift();
            return overOldFailed && newFailed && untouched &&
                   SaveWholeFile(Path(fault, "later.lmp"), LongText());
        });
        EXPECT_TRUE(asExpected);
        EXPECT_EQ(fault.ReadFile("old.lmp"), oldBytes);
        EXPECT_EQ(fault.ReadFile("later.lmp"), LongText());
        EXPECT_EQ(fault.Listing(), "later.lmp old.lmp");
    }
}

}  // namespace
}  // namespace platform
