// marvik's window "Kivaro": the board, the palette, the buttons, the labels
// and the File menu. It owns the one Board of the run and is the BoardView
// through which the solving commands draw and report.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

#include "board/Board.h"
#include "board/BoardView.h"
#include "hints/Hint.h"
#include "hints/PressEffect.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Recovery.h"
#include "puzzle_files/PuzzleFile.h"
#include "solver_window/RecoveryFile.h"
#include "solver_window/UndoHistory.h"

class QAction;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QPainter;
class QTimer;
class QLabel;
class QPushButton;
class QGroupBox;
class QFrame;

namespace marvik {

class Form1 : public QMainWindow, public BoardView {
    Q_OBJECT

  public:
    // dialogs answers every dialog of the window; without it the desktop's
    // own dialogs are used. The one given must outlive the window.
    explicit Form1(platform::Dialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~Form1() override;

    Board& board() { return board_; }
    const Board& board() const { return board_; }
    const UndoHistory& history() const { return history_; }
    platform::Picture& Picture1() { return *picture1_; }
    platform::Picture& Picture2() { return *picture2_; }
    platform::Picture& Picture3() { return *picture3_; }
    QPushButton& Command(Button button) { return *commands_.at(NumberOf(button)); }
    // Label1 to Label11.
    QLabel& Label(int n) { return *labels_.at(n); }

    // BoardView
    void DrawCellSprite(int sx, int sy, int dx, int dy) override;
    void ShowMessage(const std::string& text, const std::string& title) override;
    void SetWaitCursor(bool on) override;
    void SetEnabled(Button button, bool enabled) override;
    void UpdateRemainingCounts() override;

    // Sprite drawing.
    void PaintPalette();
    void HighlightPaletteDigit(int index);
    void ClearBoardPicture();

    // Event handlers, public so that tests can run them directly.
    void Form_Activate();
    void Picture1_MouseDown(Qt::MouseButton button, int x, int y);
    void Picture2_MouseDown(Qt::MouseButton button, int x, int y);
    // A press of any button of the window.
    void PressButton(Button button);
    // A fill or a technique press, recorded as a step when it changed the
    // board; what it ruled out or filled stays on show until the next action.
    void pressTechnique(Button button);
    void menO_Click();
    void menS_Click();
    void menUndo_Click();
    void menRedo_Click();

    // ---- Puzzles copied, pasted, dropped and named at start
    void menCopyProblem_Click();
    void menCopyBoard_Click();
    void menPaste_Click();
    // Opens the file at path as "開く(&O)..." does after its dialog: a
    // "*.kvr" puzzle file by its content, else the first puzzle of puzzle
    // text; a file that is neither, or cannot be read, is reported and
    // changes nothing.
    void OpenPuzzleFile(const QString& path);
    // Opens the file named by the program's one argument, if it has one;
    // arguments are the program's, its own name first.
    void OpenCommandLine(const QStringList& arguments);

    // ---- 表示 menu: the candidate view, the digit highlight and the hint

    void menCandidates_Click();
    void menHighlight_Click();
    void menHint_Click();
    // The hint on show, until the next action; null when there is none.
    const Hint* ShownHint() const;
    // The note that shows the hint's text.
    QLabel& HintNote() { return *hintNote_; }

    // ---- Recovery
    // Starts keeping the board and its snapshot in this run's recovery file
    // and, when offerLeftFiles, offers the boards that runs which ended
    // abnormally left behind.
    void StartRecovery(bool offerLeftFiles = true);
    // The start as main() makes it once the window shows: keeps the board in
    // this run's recovery file and opens the file named by the program's one
    // argument (OpenCommandLine). The boards that ended runs left are offered
    // only when no file is named; otherwise they stay for a start without
    // one, so that the file never replaces a board just restored.
    void Start(const QStringList& arguments);
    platform::RecoveryKeeper& Recovery() { return recovery_; }

  protected:
    void showEvent(QShowEvent* event) override;
    // One file dragged from a file manager opens as "開く(&O)..." opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Watches the window's mouse presses and keys: the next action of the
    // user ends what the last press and the hint show.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildLayout();
    void BuildMenus();
    void BuildKeys();
    // The palette choice of row index, as a click on the palette makes it.
    void ChoosePalette(int index);
    void BoardPressed(Qt::MouseButton button, int x, int y);
    // The mode and snapshot buttons.
    void ChooseProblemEntry();
    void ChooseAnswerEntry();
    void KeepBoardSnapshot();
    void RestoreBoardSnapshot();
    // Moves the cell cursor by rows and cols, staying on the board, and shows
    // its frame.
    void MoveCursor(int rows, int cols);
    // A press of button on the cell under the cursor, as with the mouse.
    void PressAtCursor(Qt::MouseButton button);
    void PaintBoardOverlay(QPainter& painter) const;
    void CheckSolved();
    // Shows the puzzle on the board anew, after a file open or a restore:
    // "正解" cleared, the enabling for the mode, the board picture cleared
    // and the digits drawn again, the counts.
    void ShowPuzzle();
    // Draws every digit in column-major order: givens red, others black.
    void RedrawDigits();
    // Enabling after a file open or a restore: mode 1 disables the tool
    // buttons, mode 2 enables them, any other mode leaves them.
    void EnableForMode();

    // The board with the enabling and the labels, as a step keeps it.
    UndoState CaptureState() const;
    // Ends a user action that changes the board: a step from before to now,
    // unless nothing changed. Steps undone so far are dropped.
    void RecordStep(const UndoState& before);
    // Brings back a state of the history and redraws the board.
    void ShowState(const UndoState& state);
    // Undo and redo are enabled only when there is something to undo or redo.
    void UpdateUndoItems();

    // Puts the puzzle on the board and shows it as an opened file does, as
    // one step.
    void OpenPuzzle(const puzzle_files::PuzzleData& puzzle);

    Board board_;
    std::unique_ptr<platform::Dialogs> ownDialogs_;
    platform::Dialogs* dialogs_;
    bool paletteShown_ = false;
    UndoHistory history_;
    // The keyboard's cell cursor: at the top-left cell until the first press
    // on the board, then at the last cell pressed or moved to. Its frame
    // shows from an arrow key to the next mouse press on the board.
    int cursorRow_ = 0;
    int cursorCol_ = 0;
    bool cursorShown_ = false;

    platform::Picture* picture1_ = nullptr;
    platform::Picture* picture2_ = nullptr;
    platform::Picture* picture3_ = nullptr;
    std::array<QPushButton*, buttonNumberEnd> commands_{};
    std::array<QLabel*, 12> labels_{};
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QFrame* line1_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;

    // ---- 表示 menu

    void BuildViewMenu();
    // Keeps what a press ruled out or filled on show until the next action.
    void ShowPressEffect(const PressEffect& effect);
    // Ends what the last press and the hint show: the struck candidates, the
    // fill outline, the hint's tints and its note.
    void EndShownEffects();
    // The candidates, the highlight and the effects, over the board's layer.
    void PaintBoardView(QPainter& painter) const;
    // The hint's text in a note at the widget, or over the board.
    void ShowHintNote(const QString& text, QWidget* at);
    void BlinkButton(QPushButton* button);
    void BlinkStep();
    // Whether a hint may name the tool button: one the user can see and press.
    bool Reachable(Button button) const;
    bool Belongs(const QObject* object) const;

    QAction* candidatesAction_ = nullptr;
    QAction* highlightAction_ = nullptr;
    // What the last press did and the hint, on show until the next action;
    // both belong to the board as it was then, and show only while it is
    // still so.
    std::optional<PressEffect> shownPress_;
    std::optional<Hint> shownHint_;
    Board shownFor_;
    QLabel* hintNote_ = nullptr;
    QTimer* noteTimer_ = nullptr;
    QTimer* blinkTimer_ = nullptr;
    QPointer<QPushButton> blinking_;
    int blinksLeft_ = 0;

    // ---- Recovery
    // The recovery file's text; empty while the board and the snapshot are
    // as at start, when there is nothing to recover.
    std::string RecoveryText() const;
    // Shows a recovered board as a file open shows a puzzle, as one step.
    void ShowRecovered(const KeptPuzzle& kept);
    platform::RecoveryKeeper recovery_{[this] { return RecoveryText(); }};
};

// The palette row 0 to 8 for a press at pixel row p of the palette strip,
// whose vertical unit is 1.0036914 pixels.
int PaletteIndexAt(int p);

}  // namespace marvik
