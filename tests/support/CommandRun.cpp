/*
 * Runs a program as a child process with its output captured, and splits CSV text into records.
 * RunCommand sends standard output and error to fresh temporary files and feeds standard input
 * from a given file or /dev/null. It waits for the child, then reads both files back and removes
 * them. ReadCsv walks the text once, one character at a time, tracking whether it is inside
 * quotes.
 */
#include "tests/support/CommandRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Passed to posix_spawn so the child gets the test process's environment.
extern char** environ;

namespace marvik::testing {

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

CommandOutput RunCommand(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& inputPath) {
    // mkstemp rewrites the XXXXXX in place, so these must be writable arrays; the names are used
    // later to read and remove the files. If either call fails, the CommandOutput returns as
    // constructed, with no program run.
    char outPath[] = "/tmp/command-out-XXXXXX";
    char errPath[] = "/tmp/command-err-XXXXXX";
    const int outFd = ::mkstemp(outPath);
    const int errFd = ::mkstemp(errPath);
    CommandOutput result;
    if (outFd < 0 || errFd < 0) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(
        &actions, 0, inputPath.empty() ? "/dev/null" : inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    // posix_spawn takes char* const[], hence the casts. The pointers stay valid because program
    // and arguments outlive the call, and argv[0] is the program path.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    // The program starts with the file-size signal at its default, as from a
    // shell, even when the test's own process ignores it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so program must be a path. waitpid is retried while it
    // returns an error, such as an interrupted wait. status is the exit code, or -1 after death by
    // a signal, and stays as constructed if the spawn fails.
    if (posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ) == 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0) {
        }
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(outFd);
    ::close(errFd);
    // The files are read only after the child has exited, so they hold all of its output.
    result.out = Slurp(outPath);
    result.err = Slurp(errPath);
    std::remove(outPath);
    std::remove(errPath);
    return result;
}

// Inside quotes, a doubled quote is one quote, and commas and newlines stay in the field. A record
// without a final newline is still added, and a trailing newline adds no empty record: `a,"b""c"`
// followed by a newline gives one record, {a, b"c}.
std::vector<std::vector<std::string>> ReadCsv(std::string_view text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (quoted) {
            if (ch == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                field += ch;
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ',') {
            record.push_back(std::move(field));
            field.clear();
        } else if (ch == '\n') {
            record.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(record));
            record.clear();
        } else {
            field += ch;
        }
    }
    if (!field.empty() || !record.empty()) {
        record.push_back(std::move(field));
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace marvik::testing
