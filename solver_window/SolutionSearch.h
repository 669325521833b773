// Counts the solutions of givens on a worker thread, so that a check never
// holds the window up: the caller waits a short time for the count and,
// when the search takes longer, hears of it later in the event loop. One
// search runs at a time; none outlives the object.
#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>

#include "exact_solver/ExactSolver.h"

namespace marvik {

class SolutionSearch : public QObject {
    Q_OBJECT

  public:
    // Told of every count that came too late for its caller, in the thread
    // of the object.
    using Found =
        std::function<void(const exact_solver::Grid& givens, const exact_solver::Solutions&)>;

    explicit SolutionSearch(Found found, QObject* parent = nullptr);
    // Waits for the search that runs, at most as long as the longest count.
    ~SolutionSearch() override;

    // Counts the givens' solutions to two, unless that count runs already,
    // and waits up to `wait` for it: the count when it came in time, else
    // nothing and Found follows (always, when `wait` is 0). Givens asked for while another search
    // runs are counted after it; of several such, only the last.
    std::optional<exact_solver::Solutions> Count(const exact_solver::Grid& givens,
                                                 std::chrono::milliseconds wait);
    bool Busy() const { return running_.valid(); }

  private:
    void Start(const exact_solver::Grid& givens);
    // In the object's thread, when search number `serial` has counted.
    void Finished(std::uint64_t serial, const exact_solver::Grid& givens,
                  const exact_solver::Solutions& solutions);

    Found found_;
    std::future<exact_solver::Solutions> running_;
    exact_solver::Grid runningGivens_{};
    std::uint64_t serial_ = 0;  // of the search that runs or ran last
    std::optional<exact_solver::Grid> queued_;
};

}  // namespace marvik
