// Running a built program from a test, and reading the CSV it prints.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marvik::testing {

struct CommandOutput {
    int status = -1;  // the exit status; -1 when the program did not end normally
    std::string out;
    std::string err;
};

// Runs program with the arguments (no shell in between), standard input read
// from the file inputPath ("" for none: an empty input), and collects what
// it writes. SIGXFSZ starts at its default in the program.
CommandOutput RunCommand(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& inputPath = "");

// The records of a CSV text: fields split at commas, a quoted field may hold
// commas, doubled quotes and line ends. An empty line is a record of one
// empty field.
std::vector<std::vector<std::string>> ReadCsv(std::string_view text);

}  // namespace marvik::testing
