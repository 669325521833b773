// Files that are no plain small files, for the tests of reading what a person
// names: a named pipe that nothing writes to, a huge sparse file, and the
// count of bytes this thread has read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace test_support {

// Makes a named pipe at path; false when it cannot be made.
bool MakeNamedPipe(const std::string& path);

// Runs call, which may open the named pipe at path for reading. Should the
// call block in opening or reading that pipe (seen in the calling thread's
// system call, however long the call takes otherwise), a writer opens the
// pipe and closes it again so that the call can end. Whether the call ended
// without that help.
bool EndsWithoutAWriter(const std::string& path, const std::function<void()>& call);

// Writes head to path and makes the file size bytes long, the rest a hole
// of zero bytes that takes no room on the disk.
bool MakeSparseFile(const std::string& path, const std::string& head, std::uint64_t size);

// The bytes that the reads of the calling thread have returned so far (what
// other threads read, such as a watchdog's, does not count).
std::uint64_t BytesReadByThisThread();

}  // namespace test_support
