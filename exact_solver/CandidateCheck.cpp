/*
 * Counts the givens' solutions to two and, only when there is exactly one, compares each placed
 * digit and each empty cell's ruled-out mask with it.
 */
#include "exact_solver/CandidateCheck.h"

namespace exact_solver {

Mistakes FindMistakes(const Grid& solution, const Grid& placed, const RuledOut& ruledOut) {
    Mistakes mistakes;
    for (int cell = 0; cell < 81; ++cell) {
        const int digit = solution[cell];
        if (placed[cell] != 0) {
            mistakes.wrongDigits[cell] = placed[cell] != digit;
        } else if (digit >= 1 && digit <= 9) {
            // Bit digit - 1 holds the solution digit, so solution 4 reads bit 3.
            mistakes.ruledOutSolutions[cell] = (ruledOut[cell] >> (digit - 1) & 1) != 0;
        }
    }
    return mistakes;
}

CandidateCheck CheckCandidates(const Grid& givens, const Grid& placed, const RuledOut& ruledOut) {
    CandidateCheck check;
    // Two is enough to tell one solution from many.
    check.solutions = CountSolutions(givens, 2);
    if (check.solutions.count == 1) {
        check.mistakes = FindMistakes(check.solutions.first, placed, ruledOut);
    }
    return check;
}

}  // namespace exact_solver
