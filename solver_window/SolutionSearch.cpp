#include "solver_window/SolutionSearch.h"

#include <utility>

namespace marvik {

SolutionSearch::SolutionSearch(Found found, QObject* parent)
    : QObject(parent), found_(std::move(found)) {}

SolutionSearch::~SolutionSearch() {
    if (running_.valid()) {
        running_.wait();
    }
}

std::optional<exact_solver::Solutions> SolutionSearch::Count(const exact_solver::Grid& givens,
                                                             std::chrono::milliseconds wait) {
    if (running_.valid() && runningGivens_ != givens) {
        queued_ = givens;
        return std::nullopt;
    }
    if (!running_.valid()) {
        Start(givens);
    }
    // No wait at all: the count always follows in the event loop.
    if (wait.count() <= 0 || running_.wait_for(wait) != std::future_status::ready) {
        return std::nullopt;
    }
    return running_.get();
}

void SolutionSearch::Start(const exact_solver::Grid& givens) {
    runningGivens_ = givens;
    const std::uint64_t serial = ++serial_;
    running_ = std::async(std::launch::async, [this, givens, serial] {
        const exact_solver::Solutions solutions = exact_solver::CountSolutions(givens, 2);
        // Posted before the search ends, while the object, which waits for
        // the end before it goes, is surely there.
        QMetaObject::invokeMethod(
            this, [this, givens, serial, solutions] { Finished(serial, givens, solutions); },
            Qt::QueuedConnection);
        return solutions;
    });
}

void SolutionSearch::Finished(std::uint64_t serial, const exact_solver::Grid& givens,
                              const exact_solver::Solutions& solutions) {
    // Unless the caller took the count in time (and may have started
    // another search since), the search is this one, and ends at once.
    if (running_.valid() && serial == serial_) {
        running_.get();
        found_(givens, solutions);
    }
    if (!running_.valid() && queued_) {
        const exact_solver::Grid next = *queued_;
        queued_.reset();
        Start(next);
    }
}

}  // namespace marvik
