// A set of marvik's buttons, to choose which buttons a run of rounds presses.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "board/Button.h"

namespace marvik {

class ButtonSet {
  public:
    constexpr ButtonSet() = default;
    constexpr ButtonSet(std::initializer_list<Button> buttons) {
        for (const Button button : buttons) {
            bits_ |= Bit(button);
        }
    }

    constexpr bool Contains(Button button) const { return (bits_ & Bit(button)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    // Every button of this set and of other.
    constexpr ButtonSet operator|(ButtonSet other) const { return FromBits(bits_ | other.bits_); }
    // The buttons of this set that other does not hold.
    constexpr ButtonSet operator-(ButtonSet other) const { return FromBits(bits_ & ~other.bits_); }
    friend constexpr bool operator==(ButtonSet, ButtonSet) = default;

  private:
    static_assert(buttonNumberEnd <= 32, "a button's bit is its number");
    static constexpr std::uint32_t Bit(Button button) {
        return std::uint32_t{1} << NumberOf(button);
    }
    static constexpr ButtonSet FromBits(std::uint32_t bits) {
        ButtonSet set;
        set.bits_ = bits;
        return set;
    }
    std::uint32_t bits_ = 0;
};

}  // namespace marvik
