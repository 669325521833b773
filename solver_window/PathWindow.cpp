/*
 * Shows, in its own window, the solution path that a PathWorker finds for the board it follows:
 * one row per step, plus a closing row for the end. follow starts or cancels the search. The
 * worker's news come back to this thread through a queued takeNews, which appends rows and keeps
 * the steps in steps_, so row i is steps_[i]. Selecting a row emits previewChanged for the owner
 * to call preview, and advance emits the presses that lead to that row. A hide made by the program
 * stops the search and clears everything.
 */
#include "solver_window/PathWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "solution_path/PathTexts.h"
#include "solver_window/GothicFont.h"
#include "solving/PressEffect.h"

namespace marvik {

namespace {

// The columns: the step's number, its button, what it changed.
enum Column { numberColumn, buttonColumn, changeColumn };

// The caption is also the accessible name, and the description is both tooltip and accessible
// description. With autoDefault off, taking the focus does not make the button one that Enter
// presses.
QPushButton* NamedButton(std::string_view caption, const char* objectName,
                         std::string_view description, QWidget* parent) {
    auto* button = new QPushButton(Utf8(caption), parent);
    button->setObjectName(objectName);
    button->setAccessibleName(Utf8(caption));
    button->setAccessibleDescription(Utf8(description));
    button->setToolTip(Utf8(description));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Placed right of the window with an 8-pixel gap; if that passes the screen's right edge, left of
// the window; if that passes the left edge too, flush with the screen's right edge, never left of
// its left edge. QRect's right() and bottom() are inclusive, hence the +1. Example: window
// 1000..1799, width 400, screen 0..1919: 1808+400 passes 1920, so x = 1000-8-400 = 592. The top
// follows the window's top, clamped to the screen.
QPoint PlaceBeside(const QRect& window, const QSize& size, const QRect& screen) {
    constexpr int gap = 8;
    int x = window.right() + 1 + gap;
    if (x + size.width() > screen.right() + 1) {
        x = window.left() - gap - size.width();
    }
    if (x < screen.left()) {
        x = screen.right() + 1 - size.width();
    }
    x = std::max(x, screen.left());
    const int y = std::clamp(window.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return {x, y};
}

PathWindow::PathWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("pathWindow");
    setWindowTitle(Utf8(path_texts::title));
    // The font of the window it stands beside.
    setAttribute(Qt::WA_WindowPropagation);
    resize(560, 420);

    status_ = new QLabel(this);
    status_->setObjectName("pathStatus");
    status_->setAccessibleName(Utf8(path_texts::statusName));
    status_->setWordWrap(true);

    list_ = new QTreeWidget(this);
    list_->setObjectName("pathList");
    list_->setAccessibleName(Utf8(path_texts::listName));
    list_->setAccessibleDescription(Utf8(path_texts::listDescription));
    list_->setColumnCount(3);
    list_->setHeaderLabels({Utf8(path_texts::numberColumn), Utf8(path_texts::buttonColumn),
                            Utf8(path_texts::changeColumn)});
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setWordWrap(true);
    list_->header()->setStretchLastSection(true);
    list_->header()->setSectionResizeMode(numberColumn, QHeaderView::ResizeToContents);
    list_->setColumnWidth(buttonColumn, 220);

    advanceButton_ =
        NamedButton(path_texts::advanceName, "advanceButton", path_texts::advanceDescription, this);
    copyButton_ =
        NamedButton(path_texts::copyName, "copyPathButton", path_texts::copyDescription, this);
    closeButton_ =
        NamedButton(path_texts::closeName, "closePathButton", path_texts::closeDescription, this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(advanceButton_);
    buttons->addStretch(1);
    buttons->addWidget(copyButton_);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    setTabOrder(list_, advanceButton_);
    setTabOrder(advanceButton_, copyButton_);
    setTabOrder(copyButton_, closeButton_);

    connect(advanceButton_, &QPushButton::clicked, this, &PathWindow::advance);
    connect(copyButton_, &QPushButton::clicked, this, &PathWindow::copy);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    // The advance button depends on the chosen row, and the owner's preview follows the selection.
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] {
        updateButtons();
        emit previewChanged();
    });
    // Enter on a row, or a double click: that row, shown again.
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // previewChanged goes out even when the row was already selected, where
        // itemSelectionChanged stays silent.
        list_->setCurrentItem(item);
        emit previewChanged();
    });
    // Window context: each key works while this window is active, whatever child has the focus.
    // Both Return and keypad Enter advance.
    const auto bind = [this](const QKeySequence& key, auto action) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    bind(QKeySequence(Qt::CTRL | Qt::Key_Return), &PathWindow::advance);
    bind(QKeySequence(Qt::CTRL | Qt::Key_Enter), &PathWindow::advance);
    bind(QKeySequence::Copy, &PathWindow::copy);
    bind(QKeySequence(Qt::Key_Escape), &QWidget::close);
    updateButtons();
    if (parent != nullptr) {
        parent->installEventFilter(this);
    }
}

// The search ends before the window's widgets go.
PathWindow::~PathWindow() {
    worker_.reset();
}

// Returns at once when the input mode, the cell digits and RefreshedCube's result all match the
// last follow, so a running search is not restarted. Otherwise earlier results go. In problem
// entry the search is only cancelled; otherwise the worker, made once, starts again on this board.
void PathWindow::follow(const Board& board) {
    Followed now{board.inputMode, board.cellDigit, RefreshedCube(board)};
    if (followed_ == now) {
        return;
    }
    followed_ = now;
    steps_.clear();
    end_.reset();
    list_->clear();
    if (board.inputMode == problemEntry) {
        if (worker_) {
            worker_->Cancel();
        }
        status_->setText(Utf8(path_texts::problemEntry));
    } else {
        if (!worker_) {
            // Told on the search's thread: the news are taken on this one.
            worker_ = std::make_unique<PathWorker>([this] {
                QMetaObject::invokeMethod(this, &PathWindow::takeNews, Qt::QueuedConnection);
            });
        }
        worker_->Start(board);
        status_->setText(Utf8(path_texts::searching));
    }
    updateButtons();
    emit previewChanged();
}

// Blocks until the worker is done and takes its news directly, rather than waiting for the queued
// takeNews.
void PathWindow::finish() {
    if (worker_) {
        worker_->Wait();
        takeNews();
    }
}

// Each step becomes a row of number, button label and change text, with the change also as a
// tooltip for when it is cut off. The step is then moved into steps_. An end adds one more row and
// sets the status to the step count.
void PathWindow::takeNews() {
    if (!worker_) {
        return;
    }
    PathWorker::News news = worker_->Take();
    QList<QTreeWidgetItem*> rows;
    for (PathStep& step : news.steps) {
        const QString change = QString::fromStdString(StepChangeText(step));
        auto* row = new QTreeWidgetItem({QString::number(step.number),
                                         QString::fromStdString(ButtonLabel(step.button)), change});
        row->setToolTip(changeColumn, change);
        row->setTextAlignment(numberColumn, Qt::AlignRight | Qt::AlignTop);
        rows << row;
        steps_.push_back(std::move(step));
    }
    if (news.end) {
        end_ = std::move(news.end);
        auto* row = new QTreeWidgetItem({QString::fromStdString(EndLine(*end_))});
        rows << row;
        status_->setText(QString::fromStdString(path_texts::StepCount(steps_.size())));
    }
    list_->addTopLevelItems(rows);
    // Spanning takes effect only for an item already in the tree, so it is set after adding; the
    // end row is the last one added.
    if (news.end) {
        list_->topLevelItem(list_->topLevelItemCount() - 1)->setFirstColumnSpanned(true);
    }
    updateButtons();
}

// One newline-ended line per step, then the end's line; empty when there is neither.
QString PathWindow::text() const {
    QString text;
    for (const PathStep& step : steps_) {
        text += QString::fromStdString(StepLine(step)) + '\n';
    }
    if (end_) {
        text += QString::fromStdString(EndLine(*end_)) + '\n';
    }
    return text;
}

// -1 with no selection; single selection makes the front item the only chosen one.
int PathWindow::chosenRow() const {
    const QList<QTreeWidgetItem*> chosen = list_->selectedItems();
    return chosen.isEmpty() ? -1 : list_->indexOfTopLevelItem(chosen.front());
}

// The end row's index equals steps_.size(), so choosing it previews the last step's board with an
// empty effect: with three steps, row 3 gives steps_[2].after. With no steps there is nothing to
// preview, even when an end row is chosen.
std::optional<PathWindow::Preview> PathWindow::preview() const {
    const int row = chosenRow();
    if (row < 0 || steps_.empty()) {
        return std::nullopt;
    }
    if (static_cast<std::size_t>(row) < steps_.size()) {
        const PathStep& step = steps_[static_cast<std::size_t>(row)];
        return Preview{step.after, step.effect};
    }
    static const PressEffect nothing;
    return Preview{steps_.back().after, nothing};
}

// The presses of steps 0 through row, in order: row 1 gives those of steps 0 and 1, and the end
// row gives every step's. Empty when nothing is selected.
std::vector<Button> PathWindow::pressesToChosenRow() const {
    const int row = chosenRow();
    std::vector<Button> presses;
    for (std::size_t i = 0; row >= 0 && i < steps_.size() && i <= static_cast<std::size_t>(row);
         ++i) {
        presses.insert(presses.end(), steps_[i].presses.begin(), steps_[i].presses.end());
    }
    return presses;
}

void PathWindow::advance() {
    const std::vector<Button> presses = pressesToChosenRow();
    if (!presses.empty()) {
        emit advanceRequested(presses);
    }
}

void PathWindow::copy() {
    const QString lines = text();
    if (!lines.isEmpty()) {
        QGuiApplication::clipboard()->setText(lines);
    }
}

// Copy needs only something to copy, including an end without steps; advance needs a chosen row
// and at least one step.
void PathWindow::updateButtons() {
    advanceButton_->setEnabled(chosenRow() >= 0 && !steps_.empty());
    copyButton_->setEnabled(!steps_.empty() || end_.has_value());
}

// Only a hide that the program makes closes this window; a spontaneous one, such as minimising the
// parent, leaves it open.
bool PathWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous()) {
        close();
    }
    return QWidget::eventFilter(watched, event);
}

// A hidden window follows no board: the search stops, the choice and its
// preview go, and showing it again searches afresh.
void PathWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Minimised, it stays as it is.
    if (event->spontaneous()) {
        return;
    }
    if (worker_) {
        worker_->Cancel();
    }
    // With nothing followed, the next follow searches again, even for the same board.
    followed_.reset();
    steps_.clear();
    end_.reset();
    list_->clear();
    updateButtons();
    emit previewChanged();
}

}  // namespace marvik
