// The generator's own random numbers, the same on every platform and with
// every standard library: SplitMix64 and draws and shuffles built on it
// (the standard distributions and std::shuffle may differ between libraries).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace puzzle_generator {

// SplitMix64's output function: a 64-bit value stirred so that nearby inputs
// give unrelated outputs.
constexpr std::uint64_t Mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

class SplitMix64 {
  public:
    explicit constexpr SplitMix64(std::uint64_t seed) : state_(seed) {}

    constexpr std::uint64_t Next() {
        state_ += 0x9E3779B97F4A7C15u;
        return Mix64(state_);
    }

    // A value from 0 to bound - 1, each as likely (bound 1 at least): draws
    // above the last whole multiple of bound are drawn again.
    constexpr std::uint64_t Below(std::uint64_t bound) {
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        std::uint64_t value = Next();
        while (value >= limit) {
            value = Next();
        }
        return value % bound;
    }

    // Fisher-Yates, from the last element down.
    template <typename Range>
    constexpr void Shuffle(Range& range) {
        for (std::size_t i = std::size(range); i > 1; --i) {
            using std::swap;
            swap(range[i - 1], range[static_cast<std::size_t>(Below(i))]);
        }
    }

  private:
    std::uint64_t state_;
};

}  // namespace puzzle_generator
