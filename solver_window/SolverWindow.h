// marvik's window "Kivaro": the board, the palette, the buttons, the labels
// and the menus, wired to the session that owns the one Board of the run.
// The widgets say what the user did; the window asks the session to do it
// and draws what the session says changed.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <chrono>
#include <functional>
#include <memory>

#include "platform/Appearance.h"
#include "platform/Dialogs.h"
#include "platform/NewPuzzles.h"
#include "platform/Recovery.h"
#include "solver_session/SolverSession.h"
#include "solver_window/BoardWidget.h"
#include "solver_window/HintNote.h"
#include "solver_window/PaletteWidget.h"
#include "solver_window/PathWindow.h"
#include "solver_window/SolutionSearch.h"
#include "solver_window/ToolPanel.h"

class QAction;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class QPushButton;

namespace marvik {

class SolverWindow : public QMainWindow {
    Q_OBJECT

  public:
    // dialogs answers every dialog of the window; without it the desktop's
    // own dialogs are used. The one given must outlive the window.
    explicit SolverWindow(platform::Dialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~SolverWindow() override;

    SolverSession& session() { return session_; }
    const SolverSession& session() const { return session_; }
    BoardWidget& board() { return *board_; }
    PaletteWidget& palette() { return *palette_; }
    platform::Picture& spriteSheet() { return *spriteSheet_; }
    QPushButton& button(Button which) { return toolPanel_->button(which); }
    // How many of digit 1 to 9 are left to place.
    QLabel& remainingCount(int digit) { return *remainingCounts_.at(digit - 1); }
    // "正解" once an answer solves the board.
    QLabel& solvedLabel() { return *solvedLabel_; }
    QLabel& versionLabel() { return *versionLabel_; }
    // The note that shows the hint's text; made in the first turn of the
    // event loop, as the first picture does not need it.
    HintNote& hintNote();
    // The hint on show, until the next action; null when there is none.
    const Hint* shownHint() const { return board_->shownHint(); }
    platform::RecoveryKeeper& recovery() { return recovery_; }
    // The 表示 menu's zoom and colour scheme.
    platform::AppearanceMenu& appearance() { return *appearance_; }
    // Makes the puzzles of "新しい問題(&N)" on a worker thread.
    platform::PuzzleMaker& puzzleMaker() { return *puzzleMaker_; }

    // Draws the enabling, the labels and the undo items from the session as
    // it is. Every action ends with it; tests that set the session directly
    // call it too.
    void showSession();

    // ---- What the user does, public so that tests can do it directly
    // A mouse button pressed on cell (row, col) of the board: the left one
    // places the chosen digit, the right one erases.
    void pressCell(int row, int col, Qt::MouseButton mouseButton);
    // Digit 1 to 9 chosen on the palette or with its key.
    void choosePaletteDigit(int digit);
    void pressButton(Button button);
    // A fill or a technique button; what it ruled out or filled stays on
    // show until the next action.
    void pressTechnique(Button button);
    void openPuzzle();
    void savePuzzle();
    void undo();
    void redo();
    void copyProblem();
    void copyBoard();
    void pastePuzzle();
    // The board with each empty cell's candidates, as a pencil-mark grid.
    void copyCandidates();
    void toggleCandidates();
    void toggleHighlight();
    void showHint();
    // The person rules digit 1 to 9 out of cell (row, col), or back in; a
    // note over the board says why when nothing changes, and what changed
    // when the candidates are not shown.
    void toggleCandidate(int row, int col, int digit);
    // The same at the cell of the keyboard's cursor (the last cell pressed
    // or moved to): Alt and the digit.
    void toggleCandidateAtCursor(int digit);
    // 候補を編集: while on, a left click on a candidate's place in a cell
    // toggles that candidate instead of placing the chosen digit.
    void toggleCandidateEditing();
    void toggleShowMistakes();
    // The ツール menu: checks against the one solution of the givens, which
    // the exact solver counts on a worker thread when it takes long.
    void checkPuzzle();
    void checkAnswers();
    void undoToLastCorrect();
    // How long a check waits for the count of the solutions before it lets
    // the window go on and follows when the count comes; tests set 0 to take
    // that way every time.
    void setSolutionWait(std::chrono::milliseconds wait) { solutionWait_ = wait; }
    // A check waits for the count of the solutions.
    bool checkPending() const { return static_cast<bool>(pendingCheck_); }
    // Opens the path window beside this one (or brings it to the front) and
    // gives its list the focus.
    void showPath();
    // The path window; null until first opened.
    PathWindow* pathWindow() { return pathWindow_; }
    // "新しい問題(&N)": a new puzzle of level 1 to 6, made on a worker thread,
    // opens as a pasted puzzle does once it is made.
    void newPuzzle(int level);
    // Opens the file at path as "開く(&O)..." does after its dialog: a
    // "*.kvr" puzzle file by its content, else the first puzzle of puzzle
    // text; a file that is neither, or cannot be read, is reported and
    // changes nothing.
    void openPuzzleFile(const QString& path);
    // Opens the file named by the program's one argument, if it has one;
    // arguments are the program's, its own name first.
    void openCommandLine(const QStringList& arguments);
    // Starts keeping the board and its snapshot in this run's recovery file
    // and, when offerLeftFiles, offers the boards that runs which ended
    // abnormally left behind.
    void startRecovery(bool offerLeftFiles = true);
    // The start as main() makes it once the window shows: keeps the board in
    // this run's recovery file and opens the file named by the program's one
    // argument (openCommandLine). The boards that ended runs left are offered
    // only when no file is named; otherwise they stay for a start without
    // one, so that the file never replaces a board just restored.
    void start(const QStringList& arguments);

  protected:
    // One file dragged from a file manager opens as "開く(&O)..." opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Watches the window's mouse presses and keys: the next action of the
    // user ends what the last press and the hint show.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLayout();
    void buildMenus();
    void buildKeys();
    // The whole window at the zoom, and in the scheme.
    void applyZoom(int percent);
    void applyScheme(appearance::Scheme scheme);

    // Draws what an action of the session changed, in order, then the rest
    // from the session as it now is.
    void draw(const SessionChange& change);
    void drawStep(const BoardCleared& cleared);
    void drawStep(const CellDrawn& cell);
    void drawStep(const MessageShown& message);
    void drawStep(const ButtonEnabled& enabling);
    void drawStep(const CountsUpdated& counts);
    void drawStep(const AnswersMarked& marked);

    // Whether the solutions of the givens are at hand, counting them when
    // they are not and waiting solutionWait_ at most.
    bool countSolutions();
    // Runs check now when the solutions are at hand or come within the
    // wait; else once they come, unless the board has changed by then. A
    // later check takes the place of one that waits.
    void whenSolutionsAtHand(std::function<void()> check);
    void solutionsFound(const exact_solver::Grid& givens, const exact_solver::Solutions& solutions);
    // Marks the wrong answers while "間違いをすぐに示す" is on.
    void showMistakes();
    void showHintNow();

    // Ends what the last press and the hint show: the board's effects, the
    // note and the blinking button.
    void endShownEffects();
    // The path window's chosen row over the board, or none.
    void previewPath();
    // The path's presses up to a row, as one step; what they ruled out or
    // filled stays on show until the next action.
    void advanceAlongPath(const std::vector<Button>& presses);
    bool belongs(const QObject* object) const;

    SolverSession session_;
    std::unique_ptr<platform::Dialogs> ownDialogs_;
    platform::Dialogs* dialogs_;

    platform::Picture* spriteSheet_ = nullptr;
    BoardWidget* board_ = nullptr;
    PaletteWidget* palette_ = nullptr;
    std::array<QLabel*, 9> remainingCounts_{};
    QLabel* solvedLabel_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    ToolPanel* toolPanel_ = nullptr;
    HintNote* hintNote_ = nullptr;
    PathWindow* pathWindow_ = nullptr;
    platform::PuzzleMaker* puzzleMaker_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* candidatesAction_ = nullptr;
    QAction* highlightAction_ = nullptr;
    QAction* candidateEditingAction_ = nullptr;
    QAction* showMistakesAction_ = nullptr;

    std::chrono::milliseconds solutionWait_{30};
    std::function<void()> pendingCheck_;
    // The board as it was when the waiting check was chosen.
    UndoState pendingFor_;
    platform::AppearanceMenu* appearance_ = nullptr;
    std::unique_ptr<platform::ZoomedLayout> zoomedLayout_;

    platform::RecoveryKeeper recovery_{[this] { return session_.RecoveryText(); }};
    // Last, so that it goes first and waits for its search while the rest
    // of the window is still there.
    std::unique_ptr<SolutionSearch> solutionSearch_;
};

}  // namespace marvik
