// What a press reported, as lines a test can compare: "fill r4c4 6",
// "mark r0c0 naked", "say duplicate", "say change", "enable 9", "disable 13",
// "counts".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/PressReport.h"

namespace marvik::testing {

inline std::string CellName(int r, int c) {
    return "r" + std::to_string(r) + "c" + std::to_string(c);
}

inline std::string Line(const PressEvent& event) {
    static const char* const marks[] = {"naked", "row", "column", "box"};
    switch (event.kind) {
        case PressEvent::Kind::Marked:
            return "mark " + CellName(event.row, event.col) + " " + marks[event.value];
        case PressEvent::Kind::Filled:
            return "fill " + CellName(event.row, event.col) + " " + std::to_string(event.value);
        case PressEvent::Kind::Said:
            return event.value == static_cast<int>(PressMessage::ChangeFound) ? "say change"
                                                                              : "say duplicate";
        case PressEvent::Kind::Enabled:
            return "enable " + std::to_string(event.value);
        case PressEvent::Kind::Disabled:
            return "disable " + std::to_string(event.value);
        case PressEvent::Kind::CountsShown:
            return "counts";
    }
    return {};
}

// Every event of the report as a line, or those that start with prefix.
inline std::vector<std::string> Calls(const PressReport& report, std::string_view prefix = {}) {
    std::vector<std::string> lines;
    for (const PressEvent& event : report.Events()) {
        std::string line = Line(event);
        if (line.starts_with(prefix)) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

// The enabling of each button by number after the report's events, from
// every button enabled.
inline std::vector<bool> EnabledAfter(const PressReport& report) {
    std::vector<bool> enabled(buttonNumberEnd, true);
    for (const PressEvent& event : report.Events()) {
        if (event.kind == PressEvent::Kind::Enabled || event.kind == PressEvent::Kind::Disabled) {
            enabled[event.value] = event.kind == PressEvent::Kind::Enabled;
        }
    }
    return enabled;
}

}  // namespace marvik::testing
