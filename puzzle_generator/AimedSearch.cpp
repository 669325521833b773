#include "puzzle_generator/AimedSearch.h"

#include <algorithm>

#include "puzzle_generator/LevelLogic.h"
#include "solving/Rating.h"

namespace puzzle_generator {
namespace {

using exact_solver::Grid;

// Puzzles emptied from one solution before the next is made: its other
// solutions met so far, remembered, make the tests of the later ones cheap.
constexpr int puzzlesPerSolution = 64;

// The emptied orbits of the last puzzle given back before the next is
// emptied: about one in seven, and one at least. Fewer keep the next puzzle
// too close to the last; more make emptying it as long as a new grid's.
std::size_t GivenBack(std::size_t emptied) {
    return std::max<std::size_t>(1, (emptied + 3) / 7);
}

}  // namespace

bool AimsAtLevel(const PuzzleRequest& request) {
    switch (request.level) {
        case 3:
            return request.symmetry == Symmetry::QuarterTurn ||
                   request.symmetry == Symmetry::Mirror;
        case 4:
        case 5:
            return true;
        default:
            return false;
    }
}

AimedSearch::AimedSearch(int level, Symmetry symmetry) : level_(level), symmetry_(symmetry) {}

std::optional<GeneratedPuzzle> AimedSearch::Attempt(SplitMix64& random) {
    Grid start;
    std::vector<Orbit> order;
    std::vector<Orbit> stillEmpty;
    if (!test_ || emptiedFromSolution_ == puzzlesPerSolution) {
        test_.emplace(RandomSolution(random), true);
        emptiedFromSolution_ = 0;
        start = test_->Solution();
        order = Orbits(symmetry_);
        random.Shuffle(order);
    } else {
        // The orbits the last puzzle gives, in a random order, then those
        // given back: these stay given while the others are tried, so that
        // the next puzzle is not the last one again.
        start = last_.givens;
        for (const Orbit& orbit : Orbits(symmetry_)) {
            if (start[orbit.cells[0]] != 0) {
                order.push_back(orbit);
            }
        }
        random.Shuffle(order);
        random.Shuffle(last_.emptied);
        const std::size_t back = GivenBack(last_.emptied.size());
        for (std::size_t i = 0; i < last_.emptied.size(); ++i) {
            if (i < back) {
                SetOrbit(start, last_.emptied[i], test_->Solution());
                order.push_back(last_.emptied[i]);
            } else {
                stillEmpty.push_back(last_.emptied[i]);
            }
        }
    }
    EmptiedPuzzle emptied = EmptyOrbits(start, order, *test_);
    emptied.emptied.insert(emptied.emptied.end(), stillEmpty.begin(), stillEmpty.end());
    ++emptiedFromSolution_;
    // The same puzzle again was looked at before.
    const bool seen = emptiedFromSolution_ > 1 && emptied.givens == last_.givens;
    last_ = emptied;
    const std::optional<Grid> givens = seen ? std::nullopt : PuzzleOfTheLevel(emptied, random);
    if (!givens) {
        return std::nullopt;
    }
    GeneratedPuzzle made;
    made.givens = exact_solver::ToDigitGrid(*givens);
    made.solution = exact_solver::ToDigitGrid(test_->Solution());
    made.level = level_;
    return made;
}

bool AimedSearch::HasTheLevel(const Grid& givens) const {
    return marvik::ButtonLevel(exact_solver::ToDigitGrid(givens), level_) == level_;
}

// The puzzle, or the first of it with one emptied orbit given back (in a
// random order), that the buttons of the level below leave unfinished and
// the level's own buttons finish. The quick logic rules out the puzzles that
// the level below finishes or the level's own families do not; the buttons
// rate the rest.
std::optional<Grid> AimedSearch::PuzzleOfTheLevel(EmptiedPuzzle& emptied,
                                                  SplitMix64& random) const {
    static_assert(highestLogicLevel >= 5, "the quick logic reaches every level searched for");
    const Grid& solution = test_->Solution();
    const int below = level_ - 1;
    const auto worthRating = [this](LogicState state) {
        return state.Close(level_) == LogicState::Outcome::Solved;
    };
    LogicState atBelow = LogicState::FromGivens(emptied.givens);
    if (atBelow.Close(below) != LogicState::Outcome::Stuck) {
        // The level below finishes it, and every puzzle with more givens.
        return std::nullopt;
    }
    if (worthRating(atBelow) && HasTheLevel(emptied.givens)) {
        return emptied.givens;
    }
    random.Shuffle(emptied.emptied);
    for (const Orbit& orbit : emptied.emptied) {
        LogicState state = atBelow;
        for (int k = 0; k < orbit.size; ++k) {
            state.Place(orbit.cells[k], solution[orbit.cells[k]]);
        }
        if (state.Close(below) != LogicState::Outcome::Stuck || !worthRating(state)) {
            continue;
        }
        Grid givens = emptied.givens;
        SetOrbit(givens, orbit, solution);
        if (HasTheLevel(givens)) {
            return givens;
        }
    }
    return std::nullopt;
}

}  // namespace puzzle_generator
