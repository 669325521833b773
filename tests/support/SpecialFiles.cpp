#include "tests/support/SpecialFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

namespace test_support {

bool MakeNamedPipe(const std::string& path) {
    return ::mkfifo(path.c_str(), 0600) == 0;
}

bool EndsWithoutAWriter(const std::string& path, const std::function<void()>& call) {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool helped = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!ended.wait_for(lock, std::chrono::seconds(5), [&] { return done; })) {
            helped = true;
            lock.unlock();
            // Opening for writing succeeds once a reader has the pipe open
            // (or waits in opening it); closing lets that reader read the end.
            for (int tries = 0; tries < 50; ++tries) {
                const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    ::close(fd);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
    });
    call();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    ended.notify_one();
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

std::uint64_t BytesReadByThisProcess() {
    std::ifstream io("/proc/self/io");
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
