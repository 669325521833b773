/*
 * Builds level menus and makes new puzzles on a worker thread without blocking the window. Make
 * cancels any earlier run, numbers the request and starts a jthread. The thread only posts
 * progress and its result back through queued calls, and ShowProgress and Finish drop anything
 * whose number is no longer current. A progress box appears only after a delay. Cancelling,
 * closing the window or destroying the maker stops and joins the worker first.
 */
#include "platform/NewPuzzles.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QProgressBar>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <algorithm>

#include "platform/Appearance.h"
#include "solving/Rating.h"

namespace platform {

namespace {

NewPuzzles MakeWithTheGenerator(int level, std::size_t count, std::uint64_t seed,
                                std::stop_token stop,
                                const puzzle_generator::BatchProgress& progress) {
    // The symmetry is always HalfTurn. A thread count above the number of puzzles would give idle
    // threads, so it is capped: 3 puzzles on 8 cores use 3 threads.
    const puzzle_generator::PuzzleRequest request{level, puzzle_generator::Symmetry::HalfTurn, 0};
    // hardware_concurrency may return 0, so at least one core is assumed.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const int threads = static_cast<int>(std::min<std::size_t>(count, cores));
    return puzzle_generator::GeneratePuzzles(request, seed, count, threads, std::move(stop),
                                             progress);
}

QString Utf8(std::string_view text) {
    // The explicit length means the view needs no terminating zero.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QMenu* AddLevelMenu(QMenu& menu, const char* name, const char* caption, QObject* context,
                    std::function<void(int level)> chosen) {
    QMenu* levels = menu.addMenu(QString::fromUtf8(caption));
    levels->setObjectName(name);
    levels->menuAction()->setObjectName(QString::fromUtf8(name) + "Action");
    // The submenu's list as a screen reader names it: the item's caption.
    levels->setAccessibleName(QString::fromUtf8(caption).remove('&').section('(', 0, 0));
    for (const marvik::Level& level : marvik::levels) {
        QAction* item =
            levels->addAction(QString("%1 %2(&%1)").arg(level.number).arg(Utf8(level.name)));
        item->setObjectName(QString("%1Level%2").arg(name).arg(level.number));
        // context owns the connection, so the items stop calling chosen once context is destroyed.
        QObject::connect(item, &QAction::triggered, context,
                         [chosen, n = level.number] { chosen(n); });
    }
    return levels;
}

PuzzleMaker::PuzzleMaker(QWidget* window, QString title)
    : QObject(window), window_(window), title_(std::move(title)), make_(MakeWithTheGenerator) {
    // A single-shot delay, so a quick run never flashes a progress box.
    progressTimer_.setSingleShot(true);
    progressTimer_.setInterval(progressDelayMs);
    connect(&progressTimer_, &QTimer::timeout, this, &PuzzleMaker::ShowProgressBox);
    // Watches the window so that closing it cancels the work.
    window_->installEventFilter(this);
}

PuzzleMaker::~PuzzleMaker() {
    // The worker captures this, so it must be stopped and joined before the object is destroyed.
    Cancel();
}

void PuzzleMaker::Make(int level, std::size_t count, Done done) {
    Cancel();
    done_ = std::move(done);
    // Each run gets a new number; results and progress tagged with an older number are ignored.
    const std::uint64_t request = ++request_;
    const std::uint64_t seed = QRandomGenerator::global()->generate64();
    busy_ = true;
    count_ = count;
    doneCount_ = 0;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    progressTimer_.start();
    // The worker only posts to this object, which waits for it before it
    // goes; what it posts for an earlier request is dropped.
    worker_ = std::jthread([this, request, level, count, seed, make = make_](std::stop_token stop) {
        const puzzle_generator::BatchProgress progress = [this, request](std::size_t done) {
            QMetaObject::invokeMethod(
                this, [this, request, done] { ShowProgress(request, done); }, Qt::QueuedConnection);
        };
        NewPuzzles puzzles = make(level, count, seed, std::move(stop), progress);
        QMetaObject::invokeMethod(
            this, [this, request, puzzles = std::move(puzzles)] { Finish(request, puzzles); },
            Qt::QueuedConnection);
    });
}

void PuzzleMaker::Cancel() {
    if (!busy_) {
        return;
    }
    // The stop token asks the generator to end early; join waits for it. Raising request_
    // afterwards drops whatever the stopped worker had already queued.
    worker_.request_stop();
    worker_.join();
    ++request_;
    EndBusy();
}

void PuzzleMaker::EndBusy() {
    busy_ = false;
    done_ = nullptr;
    progressTimer_.stop();
    if (progressBox_ != nullptr) {
        progressBox_->hide();
        // Deleted later rather than at once, because Cancel can be running inside this box's
        // canceled signal.
        progressBox_->deleteLater();
        progressBox_ = nullptr;
    }
    // Pairs with the setOverrideCursor in Make; busy_ keeps it to once per run.
    QApplication::restoreOverrideCursor();
}

void PuzzleMaker::Finish(std::uint64_t request, const NewPuzzles& puzzles) {
    if (request != request_ || !busy_) {
        return;
    }
    // The worker has posted this as its last act.
    worker_.join();
    // done_ is taken before EndBusy clears it.
    const Done done = std::move(done_);
    EndBusy();
    // A batch cut short yields fewer puzzles than asked for and calls nothing.
    if (puzzles.size() == count_ && done) {
        done(puzzles);
    }
}

void PuzzleMaker::ShowProgress(std::uint64_t request, std::size_t done) {
    if (request != request_) {
        return;
    }
    // Stored even before the box exists, so a box opened later starts at the current count.
    doneCount_ = done;
    if (progressBox_ != nullptr && count_ > 1) {
        progressBox_->setValue(static_cast<int>(done));
    }
}

void PuzzleMaker::ShowProgressBox() {
    // The timer can fire after the run has ended, and must not open a second box.
    if (!busy_ || progressBox_ != nullptr) {
        return;
    }
    auto* box = new QProgressDialog(window_);
    box->setObjectName("newPuzzleProgress");
    box->setWindowTitle(title_);
    box->setLabelText(QStringLiteral("新しい問題を作っています。"));
    box->setCancelButtonText(QStringLiteral("キャンセル"));
    box->setAccessibleName(QStringLiteral("新しい問題を作っています"));
    if (auto* bar = box->findChild<QProgressBar*>()) {
        bar->setAccessibleName(QStringLiteral("作った問題の数"));
    }
    // Not modal: a window blocked by a box drops the desktop's request to
    // close it, and closing the window is a way to cancel too.
    box->setWindowModality(Qt::NonModal);
    FollowProgramZoom(*box);
    // Reaching the maximum neither hides nor resets the box; EndBusy closes it.
    box->setAutoClose(false);
    box->setAutoReset(false);
    // Shown at once, because the delay has already passed on progressTimer_.
    box->setMinimumDuration(0);
    // One puzzle: a bar that only says it is busy.
    box->setRange(0, count_ > 1 ? static_cast<int>(count_) : 0);
    box->setValue(static_cast<int>(doneCount_));
    connect(box, &QProgressDialog::canceled, this, &PuzzleMaker::Cancel);
    progressBox_ = box;
    box->show();
}

bool PuzzleMaker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Close) {
        Cancel();
    }
    // Passed on, so the close itself goes ahead after the work is cancelled.
    return QObject::eventFilter(watched, event);
}

}  // namespace platform
