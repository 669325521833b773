/*
 * Sets up real write failures inside a fresh temporary folder. The constructor makes the folder
 * and, for a full disk, mounts a small tmpfs over it; if the mount fails, it switches to the
 * file-size limit instead. Run arms the fault. For a full disk it fills the tmpfs with a filler
 * file and runs the body in this process; otherwise it forks a child that lowers its soft
 * RLIMIT_FSIZE, runs the body there and sends the answer back as the exit status. Lift undoes the
 * armed fault, and the destructor unmounts the tmpfs and deletes the folder.
 */
#include "tests/support/WriteFaults.h"

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace test_support {

namespace {

namespace fs = std::filesystem;

// The file FillDisk writes to take up the tmpfs; Listing hides it and Lift deletes it to give the
// room back.
constexpr const char* fillerName = ".filler";
// Small enough to fill at once, large enough for the old file of a test.
constexpr const char* tmpfsOptions = "size=16k,mode=0700";
// The largest file the child of a file-size fault may write.
constexpr rlim_t fileSizeLimit = 64;

// mkdtemp replaces the trailing XXXXXX in the string's own buffer, so the returned pattern is the
// path of the folder it created.
std::string MakeFolder() {
    std::string pattern = (fs::temp_directory_path() / "write-fault-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return pattern;
}

}  // namespace

// kind_ may change here from fullDisk to fileSizeLimit; mounted_ stays true only when a tmpfs
// really has to be unmounted later.
WriteFault::WriteFault(Kind wanted) : kind_(wanted), folder_(MakeFolder()) {
    if (kind_ == Kind::fullDisk) {
        mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, tmpfsOptions) == 0;
        if (!mounted_) {
            kind_ = Kind::fileSizeLimit;
        }
    }
}

// Unmounting first drops the tmpfs and its files; errors are ignored because a destructor must not
// throw.
WriteFault::~WriteFault() {
    if (mounted_) {
        umount(folder_.c_str());
    }
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

const char* WriteFault::Name() const {
    return kind_ == Kind::fullDisk ? "a full tmpfs" : "a file-size limit";
}

void WriteFault::WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Path(name), std::ios::binary);
    out << bytes;
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + Path(name));
    }
}

std::string WriteFault::ReadFile(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sorting makes the result independent of directory order; names are joined by single spaces,
// giving "" for an empty folder.
std::string WriteFault::Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        const std::string name = entry.path().filename().string();
        if (name != fillerName) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    std::string out;
    for (const std::string& name : names) {
        out += (out.empty() ? "" : " ") + name;
    }
    return out;
}

void WriteFault::FillDisk() const {
    std::FILE* filler = std::fopen(Path(fillerName).c_str(), "wb");
    if (filler == nullptr) {
        throw std::runtime_error("cannot make the filler file");
    }
    // Unbuffered, so each fwrite goes to the file system at once and a failed write shows in that
    // call's return value.
    std::setvbuf(filler, nullptr, _IONBF, 0);
    const char block[512] = {};
    while (std::fwrite(block, 1, sizeof block, filler) == sizeof block) {
    }
    // Single bytes take up the last partly used page.
    while (std::fwrite(block, 1, 1, filler) == 1) {
    }
    std::fclose(filler);
}

bool WriteFault::Run(const std::function<bool()>& body) {
    if (kind_ == Kind::fullDisk) {
        FillDisk();
        return body();
    }
    // The body runs in the forked child, so its changes to memory never reach the parent; only
    // files and the exit status come back.
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("cannot fork");
    }
    if (child == 0) {
        // Ignoring SIGXFSZ makes an over-limit write fail with an error instead of killing the
        // child.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit, so that Lift() can raise it again.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // The soft limit may not exceed the hard one, hence the min.
        limit.rlim_cur = std::min(fileSizeLimit, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool answer = body();
        // _exit skips the normal flushing of C streams at exit, so they are flushed by hand first.
        std::fflush(nullptr);
        _exit(answer ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that dies from a signal or exits with 1 both count as false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void WriteFault::Lift() const {
    if (kind_ == Kind::fullDisk) {
        std::filesystem::remove(Path(fillerName));
        return;
    }
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace test_support
