// Counts the solutions of each puzzle read from standard input, one puzzle a
// line (the first 81 cells; '.' or '0' empty), and writes for each a line
// "0", "1" or "2+", with the solution after a space when there is one. It
// stands for a counting run of marvik-solve in bench/count_vs_qqwing.sh
// (COUNTER=build/bin/exact_count), to time the solver with reading and
// writing as qqwing's --count-solutions does.
#include <cstdio>
#include <iostream>
#include <string>

#include "exact_solver/ExactSolver.h"

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    std::string out;
    while (std::getline(std::cin, line)) {
        if (line.size() < 81 || line[0] == '#') {
            continue;
        }
        exact_solver::Grid grid{};
        for (int cell = 0; cell < 81; ++cell) {
            const char ch = line[cell];
            grid[cell] = ch >= '1' && ch <= '9' ? static_cast<std::uint8_t>(ch - '0') : 0;
        }
        const exact_solver::Solutions solutions = exact_solver::CountSolutions(grid, 2);
        out += solutions.count == 2 ? "2+" : std::to_string(solutions.count);
        if (solutions.count == 1) {
            out += ' ';
            for (const std::uint8_t digit : solutions.first) {
                out += static_cast<char>('0' + digit);
            }
        }
        out += '\n';
        if (out.size() > 1 << 16) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::ferror(stdout) != 0 ? 1 : 0;
}
