#include "tests/support/SpecialFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

namespace test_support {

bool MakeNamedPipe(const std::string& path) {
    return ::mkfifo(path.c_str(), 0600) == 0;
}

namespace {

// The system call that thread tid sleeps in, with its arguments; nothing
// while it runs or sleeps outside a system call.
std::optional<std::vector<unsigned long>> SleepingCall(pid_t tid) {
    const std::string task = "/proc/self/task/" + std::to_string(tid);
    std::ifstream stat(task + "/stat");
    std::string line;
    std::getline(stat, line);
    // The state follows the name, which stands in parentheses.
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos || nameEnd + 2 >= line.size() ||
        (line[nameEnd + 2] != 'S' && line[nameEnd + 2] != 'D')) {
        return std::nullopt;
    }
    std::ifstream syscall(task + "/syscall");
    std::string field;
    std::vector<unsigned long> numbers;
    while (syscall >> field) {
        try {
            numbers.push_back(std::stoul(field, nullptr, 0));
        } catch (const std::exception&) {
            return std::nullopt;  // "running"
        }
    }
    if (numbers.size() < 4) {
        return std::nullopt;
    }
    return numbers;
}

// The text at address in this process's memory, read without touching it
// directly (it may be gone by the time it is read).
std::string TextAt(unsigned long address) {
    std::string text(4096, '\0');
    const int mem = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    if (mem < 0) {
        return {};
    }
    const ssize_t read = ::pread(mem, text.data(), text.size(), static_cast<off_t>(address));
    ::close(mem);
    text.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    return text.substr(0, text.find('\0'));
}

// Whether thread tid sleeps in opening the pipe at path (absolute) or in
// reading from it.
bool WaitsOnPipe(pid_t tid, const std::string& path) {
    const auto call = SleepingCall(tid);
    if (!call) {
        return false;
    }
    const unsigned long number = (*call)[0];
    if (number == SYS_openat) {
        return TextAt((*call)[2]) == path;
    }
#ifdef SYS_open
    if (number == SYS_open) {
        return TextAt((*call)[1]) == path;
    }
#endif
    if (number == SYS_read || number == SYS_pread64 || number == SYS_readv) {
        char target[4096];
        const std::string fd = "/proc/self/fd/" + std::to_string((*call)[1]);
        const ssize_t length = ::readlink(fd.c_str(), target, sizeof target);
        return length > 0 && std::string(target, static_cast<std::size_t>(length)) == path;
    }
    return false;
}

}  // namespace

bool EndsWithoutAWriter(const std::string& path, const std::function<void()>& call) {
    char* real = ::realpath(path.c_str(), nullptr);
    const std::string pipe = real != nullptr ? real : path;
    std::free(real);
    const pid_t caller = static_cast<pid_t>(::syscall(SYS_gettid));
    std::atomic<bool> done = false;
    bool helped = false;
    std::thread watchdog([&] {
        while (!done) {
            if (WaitsOnPipe(caller, pipe)) {
                helped = true;
                // Opening for writing succeeds once a reader has the pipe
                // open (or waits in opening it); closing lets that reader
                // read the end.
                const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    ::close(fd);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    call();
    done = true;
    watchdog.join();
    return !helped;
}

bool MakeSparseFile(const std::string& path, const std::string& head, std::uint64_t size) {
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << head;
        if (!file) {
            return false;
        }
    }
    return ::truncate(path.c_str(), static_cast<off_t>(size)) == 0;
}

std::uint64_t BytesReadByThisThread() {
    std::ifstream io("/proc/thread-self/io");
    std::string name;
    std::uint64_t value = 0;
    while (io >> name >> value) {
        if (name == "rchar:") {
            return value;
        }
    }
    return 0;
}

}  // namespace test_support
