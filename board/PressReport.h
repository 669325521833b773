// What one press of a mark, fill or technique button did, as data, in the
// order it happened: the cells it marked or filled, the message it showed,
// the buttons it enabled or disabled, and the remaining counts shown. The
// buttons' code writes it and returns; the session turns it into what the
// window shows, and runs without a window read what they need of it. It has
// a fixed size, so a press allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "board/Board.h"
#include "board/Button.h"
#include "board/Geometry.h"

namespace marvik {

// The mark a mark button puts on a cell.
enum class CellMark : std::uint8_t {
    NakedSingle,         // a circle
    RowHiddenSingle,     // a level bar
    ColumnHiddenSingle,  // an upright bar
    BoxHiddenSingle,     // a square
};

// The two messages a press shows; the session holds their texts.
enum class PressMessage : std::uint8_t {
    ChangeFound,  // a technique ruled something out
    Duplicate,    // a digit stands twice in a row, column or box
};

struct PressEvent {
    enum class Kind : std::uint8_t { Marked, Filled, Said, Enabled, Disabled, CountsShown };
    Kind kind = Kind::CountsShown;
    std::uint8_t row = 0;
    std::uint8_t col = 0;
    // The CellMark, the digit filled, the PressMessage or the button's number.
    std::uint8_t value = 0;
    friend bool operator==(const PressEvent&, const PressEvent&) = default;
};

class PressReport {
  public:
    // More than one press can write: 81 cells, two messages, every button
    // enabled and disabled twice, the counts.
    static constexpr std::size_t capacity = 256;

    void Mark(Cell cell, CellMark mark) {
        Add({PressEvent::Kind::Marked, cell.row, cell.col, static_cast<std::uint8_t>(mark)});
    }
    void Fill(Cell cell, int digit) {
        Add({PressEvent::Kind::Filled, cell.row, cell.col, static_cast<std::uint8_t>(digit)});
    }
    void Say(PressMessage message) {
        Add({PressEvent::Kind::Said, 0, 0, static_cast<std::uint8_t>(message)});
    }
    void SetEnabled(Button button, bool enabled) {
        Add({enabled ? PressEvent::Kind::Enabled : PressEvent::Kind::Disabled, 0, 0,
             static_cast<std::uint8_t>(NumberOf(button))});
    }
    template <typename Buttons>
    void SetEnabled(const Buttons& buttons, bool enabled) {
        for (const Button button : buttons) {
            SetEnabled(button, enabled);
        }
    }
    void ShowCounts() { Add({PressEvent::Kind::CountsShown, 0, 0, 0}); }

    std::span<const PressEvent> Events() const { return {events_.data(), size_}; }
    // How many times the press said message.
    int Said(PressMessage message) const {
        int said = 0;
        for (const PressEvent& event : Events()) {
            said += event.kind == PressEvent::Kind::Said &&
                            event.value == static_cast<std::uint8_t>(message)
                        ? 1
                        : 0;
        }
        return said;
    }
    void Clear() { size_ = 0; }

  private:
    void Add(const PressEvent& event) {
        // A press writes far fewer events than the capacity; see above.
        if (size_ < capacity) {
            events_[size_++] = event;
        }
    }

    std::array<PressEvent, capacity> events_{};
    std::size_t size_ = 0;
};

}  // namespace marvik
