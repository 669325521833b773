// The constant k-subsets of 0..8 in lexicographic order, each with its
// complement. Their order fixes the order in which every search visits its
// patterns, so it is binding.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace marvik {

template <int K>
struct Combination {
    std::array<std::uint8_t, K> items;     // ascending
    std::array<std::uint8_t, 9 - K> rest;  // the other indices, ascending
};

constexpr std::size_t Binomial9(int k) {
    std::size_t n = 1;
    for (int i = 0; i < k; ++i) {
        n = n * static_cast<std::size_t>(9 - i) / static_cast<std::size_t>(i + 1);
    }
    return n;
}

template <int K>
constexpr auto MakeSubsets() {
    std::array<Combination<K>, Binomial9(K)> list{};
    std::array<int, K> pick{};
    for (int i = 0; i < K; ++i) {
        pick[i] = i;
    }
    for (auto& entry : list) {
        bool taken[9] = {};
        for (int i = 0; i < K; ++i) {
            entry.items[i] = static_cast<std::uint8_t>(pick[i]);
            taken[pick[i]] = true;
        }
        int k = 0;
        for (int i = 0; i < 9; ++i) {
            if (!taken[i]) {
                entry.rest[k++] = static_cast<std::uint8_t>(i);
            }
        }
        // Next subset in lexicographic order.
        int i = K - 1;
        while (i >= 0 && pick[i] == 9 - K + i) {
            --i;
        }
        if (i >= 0) {
            ++pick[i];
            for (int j = i + 1; j < K; ++j) {
                pick[j] = pick[j - 1] + 1;
            }
        }
    }
    return list;
}

// The same lists serve as digit indices (digit = index + 1), positions along a
// line, rows or columns, or box positions.
inline constexpr auto pairList = MakeSubsets<2>();    // 36
inline constexpr auto tripleList = MakeSubsets<3>();  // 84
inline constexpr auto quadList = MakeSubsets<4>();    // 126
inline constexpr auto quintList = MakeSubsets<5>();   // 126

// Position pairs along a row or column, and over box positions, with their
// seven other positions.
inline constexpr const auto& lineCellPairs = pairList;
inline constexpr const auto& boxCellPairs = pairList;

}  // namespace marvik
