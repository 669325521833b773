// One run of a search, or one press of a technique button, on a candidate
// state written as entries (see BoardFromCandidates), and what it must change.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "board/Board.h"
#include "board/PressReport.h"
#include "techniques/TechniqueFrame.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/ButtonPrinting.h"
#include "tests/support/ReportedCalls.h"

namespace marvik::testing {

// A search run alone: no refresh, no counts, no view.
using Search = std::function<void(Board&)>;
// A technique button pressed through the frame, which refreshes the masks
// first and reports to the view.
struct Press {
    Button button;
};
using Run = std::variant<Search, Press>;

// The searches of a button in their order, without the frame.
inline Search SearchesOf(Button button) {
    return [button](Board& board) {
        const TechniqueButton* entry = FindTechniqueButton(button);
        ASSERT_NE(entry, nullptr) << button;
        RunTechniqueProcedures(board, *entry);
    };
}

struct TechniqueCase {
    std::string name;
    Run run;
    std::string before;  // the state
    std::string after;   // what the run changes, as entries applied on top of before
    // What a second run right after changes, when that is part of the case.
    std::optional<std::string> again = std::nullopt;
};

// What one press reports: on a change the message and the enabling of every
// fill and technique button, last the pressed button disabling itself.
inline std::vector<std::string> PressCalls(Button button, bool changed) {
    std::vector<std::string> calls;
    if (changed) {
        calls.push_back("say change");
        for (const Button other : fillAndTechniqueButtons) {
            calls.push_back("enable " + std::to_string(NumberOf(other)));
        }
    }
    calls.push_back("disable " + std::to_string(NumberOf(button)));
    return calls;
}

// Runs run once on board and checks that the cube changed by exactly
// `expected` (entries on top of the board as it was). A search must leave the
// masks alone; a press must report to the view as PressCalls says.
inline void ExpectRun(Board& board, const Run& run, const std::string& expected) {
    const Board before = board;
    Board wanted = before;
    ApplyCandidates(wanted, expected);
    const std::string changes = CandidateChanges(before, wanted);
    if (const Press* press = std::get_if<Press>(&run)) {
        PressReport view;
        PressTechniqueButton(board, view, press->button);
        EXPECT_EQ(Calls(view), PressCalls(press->button, !changes.empty()));
    } else {
        std::get<Search>(run)(board);
        EXPECT_EQ(MaskChanges(before, board), "");
    }
    EXPECT_EQ(CandidateChanges(before, board), changes);
}

inline void ExpectCases(std::span<const TechniqueCase> cases) {
    for (const TechniqueCase& test : cases) {
        SCOPED_TRACE(test.name);
        Board board = BoardFromCandidates(test.before);
        ExpectRun(board, test.run, test.after);
        if (test.again) {
            SCOPED_TRACE("second run");
            ExpectRun(board, test.run, *test.again);
        }
    }
}

// Each row case as it is, then with rows and columns exchanged, run by
// columnRun.
inline std::vector<TechniqueCase> RowsAndColumns(const std::vector<TechniqueCase>& rowCases,
                                                 const Run& columnRun) {
    std::vector<TechniqueCase> cases = rowCases;
    for (const TechniqueCase& test : rowCases) {
        cases.push_back(
            {test.name + " (columns)", columnRun, TransposedCandidates(test.before),
             TransposedCandidates(test.after),
             test.again ? std::optional(TransposedCandidates(*test.again)) : std::nullopt});
    }
    return cases;
}

}  // namespace marvik::testing
