// The window "解き方" beside Kivaro: the steps the button rounds take from
// the board, one row a press that changed something, and the end. The steps
// are searched on a thread of their own each time the board changes and
// show as they are found. Choosing a row asks for a preview of the board
// after it; "ここまで進める" asks for the presses up to it; the copy puts the
// path's lines on the clipboard. The window changes no board itself.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "board/Board.h"
#include "solution_path/PathWorker.h"
#include "solution_path/SolutionPath.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace marvik {

// Where a window of size first goes beside a window whose frame is
// `window`: right of it, else left of it, else as far right as the screen
// lets it; never above or below the screen.
QPoint PlaceBeside(const QRect& window, const QSize& size, const QRect& screen);

class PathWindow : public QWidget {
    Q_OBJECT

  public:
    // A window of its own above parent, hidden until shown, and closed when
    // parent is.
    explicit PathWindow(QWidget* parent);
    ~PathWindow() override;

    // The board the list follows. A new search starts when the board differs
    // from the last one followed in what the path depends on (the mode, the
    // digits and the candidates a refresh leaves); the rows and the choice
    // go at once. In problem entry there is no path, only a note.
    void follow(const Board& board);
    // Waits for the search under way and shows everything it found.
    void finish();

    QTreeWidget& list() { return *list_; }
    QLabel& status() { return *status_; }
    QPushButton& advanceButton() { return *advanceButton_; }
    QPushButton& copyButton() { return *copyButton_; }
    QPushButton& closeButton() { return *closeButton_; }

    // The steps found so far, and the end once the search is done.
    const std::vector<PathStep>& steps() const { return steps_; }
    const std::optional<PathEnd>& end() const { return end_; }
    // The lines shown so far, one a line, each with its line end: what the
    // copy puts on the clipboard.
    QString text() const;

    // What the chosen row shows on the board: the board after its step, and
    // what the step ruled out or filled (nothing for the end's row, which
    // shows the board the last step leaves). None without a chosen row.
    struct Preview {
        const Board& after;
        const PressEffect& step;
    };
    std::optional<Preview> preview() const;
    // The presses from the board to the chosen row's step; empty without one.
    std::vector<Button> pressesToChosenRow() const;

    // "ここまで進める": asks for the presses up to the chosen row.
    void advance();
    // Puts text() on the clipboard.
    void copy();

  signals:
    // The chosen row changed or was chosen again: preview() says what to show.
    void previewChanged();
    // The presses to make, in order, as one step of the history.
    void advanceRequested(const std::vector<Button>& presses);

  protected:
    void hideEvent(QHideEvent* event) override;
    // The window it stands beside closing closes it too.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void takeNews();
    // The row's number in the list: a step's index, or steps_.size() for the
    // end's row; -1 without a chosen row.
    int chosenRow() const;
    void updateButtons();

    QLabel* status_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPushButton* advanceButton_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;

    std::unique_ptr<PathWorker> worker_;
    // What the search under way or done started from: the mode, the digits
    // and the refreshed cube of the board followed.
    struct Followed {
        std::uint8_t inputMode;
        ByteGrid digits;
        ExclusionCube refreshed;
        friend bool operator==(const Followed&, const Followed&) = default;
    };
    std::optional<Followed> followed_;
    std::vector<PathStep> steps_;
    std::optional<PathEnd> end_;
};

}  // namespace marvik
