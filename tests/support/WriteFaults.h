// Real write failures for save tests: a tiny file system of its own that is
// full, or a file-size limit that cuts a write short.
#pragma once

#include <functional>
#include <string>

namespace test_support {

class WriteFault {
  public:
    enum class Kind {
        // A tmpfs of a few KB mounted for the test; every byte of it is taken
        // before the body runs, so a write fails with "No space left on device".
        fullDisk,
        // The body runs in a child process whose files may not grow past a few
        // bytes (RLIMIT_FSIZE, with SIGXFSZ ignored), so a write fails with
        // "File too large".
        fileSizeLimit,
    };

    // Makes a fresh folder for the files of the test. A full disk needs the
    // right to mount; without it the fault falls back to the file-size limit,
    // which works for every user.
    explicit WriteFault(Kind wanted);
    ~WriteFault();
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;

    Kind kind() const { return kind_; }
    const char* Name() const;
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }

    // Writes a file into the folder before the fault is armed.
    void WriteFile(const std::string& name, const std::string& bytes) const;
    // Reads a whole file back ("" when it cannot be read).
    std::string ReadFile(const std::string& name) const;
    // The names in the folder, sorted, without the filler of a full disk.
    std::string Listing() const;

    // Arms the fault and runs body; returns what body returned. With the
    // file-size limit the body runs in a forked child and its answer comes
    // back as the child's exit status.
    bool Run(const std::function<bool()>& body);
    // Inside body: ends the fault, so that the program's next writes work
    // again: the full disk gets its room back, the file-size limit goes.
    void Lift() const;

  private:
    void FillDisk() const;

    Kind kind_;
    std::string folder_;
    bool mounted_ = false;
};

}  // namespace test_support
