// Walking the subsets of a short list in lexicographic order, for the
// searches over combinations of cells, digits or lines. Internal to the
// strategies. No Qt.
#pragma once

#include <array>

namespace marvik::strategies {

// The n-element subsets of the items, in lexicographic order of positions;
// visit returns true to stop. Returns whether a visit stopped.
template <typename Visit>
inline bool ForEachSubset(const std::array<int, 9>& items, int count, int n, Visit&& visit) {
    if (n < 1 || n > 4 || n > count) {
        return false;
    }
    std::array<int, 4> pick{};
    for (int i = 0; i < n; ++i) {
        pick[i] = i;
    }
    while (true) {
        std::array<int, 4> chosen{};
        for (int i = 0; i < n; ++i) {
            chosen[i] = items[pick[i]];
        }
        if (visit(chosen)) {
            return true;
        }
        int i = n - 1;
        while (i >= 0 && pick[i] == count - n + i) {
            --i;
        }
        if (i < 0) {
            return false;
        }
        ++pick[i];
        for (int j = i + 1; j < n; ++j) {
            pick[j] = pick[j - 1] + 1;
        }
    }
}

}  // namespace marvik::strategies
