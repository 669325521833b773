// marvik's window "Kivaro": the board, the palette, the buttons, the labels
// and the menus, drawn from the session that owns the one Board of the run.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

#include "board/Board.h"
#include "hints/Hint.h"
#include "hints/PressEffect.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Recovery.h"
#include "solver_session/SolverSession.h"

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

class SolverWindow : public QMainWindow {
    Q_OBJECT

  public:
    // dialogs answers every dialog of the window; without it the desktop's
    // own dialogs are used. The one given must outlive the window.
    explicit SolverWindow(platform::Dialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~SolverWindow() override;

    SolverSession& session() { return session_; }
    const SolverSession& session() const { return session_; }
    platform::Picture& board() { return *board_; }
    platform::Picture& palette() { return *palette_; }
    platform::Picture& spriteSheet() { return *spriteSheet_; }
    QPushButton& button(Button which) { return *buttons_.at(NumberOf(which)); }
    // How many of digit 1 to 9 are left to place.
    QLabel& remainingCount(int digit) { return *remainingCounts_.at(digit - 1); }
    // "正解" once an answer solves the board.
    QLabel& solvedLabel() { return *solvedLabel_; }
    QLabel& versionLabel() { return *versionLabel_; }

    // Draws the enabling, the labels and the undo items from the session as
    // it is. Every action ends with it; tests that set the session directly
    // call it too.
    void showSession();

    // What the user does, public so that tests can do it directly.
    // A mouse button pressed on cell (row, col) of the board: the left one
    // places the chosen digit, the right one erases.
    void pressCell(int row, int col, Qt::MouseButton mouseButton);
    // Digit 1 to 9 chosen on the palette or with its key.
    void choosePaletteDigit(int digit);
    // A press of any button of the window.
    void pressButton(Button button);
    // A fill or a technique press, recorded as a step when it changed the
    // board; what it ruled out or filled stays on show until the next action.
    void pressTechnique(Button button);
    void openPuzzle();
    void savePuzzle();
    void undo();
    void redo();

    // ---- Puzzles copied, pasted, dropped and named at start
    void copyProblem();
    void copyBoard();
    void pastePuzzle();
    // Opens the file at path as "開く(&O)..." does after its dialog: a
    // "*.kvr" puzzle file by its content, else the first puzzle of puzzle
    // text; a file that is neither, or cannot be read, is reported and
    // changes nothing.
    void openPuzzleFile(const QString& path);
    // Opens the file named by the program's one argument, if it has one;
    // arguments are the program's, its own name first.
    void openCommandLine(const QStringList& arguments);

    // ---- 表示 menu: the candidate view, the digit highlight and the hint

    void toggleCandidates();
    void toggleHighlight();
    void showHint();
    // The hint on show, until the next action; null when there is none.
    const Hint* shownHint() const;
    // The note that shows the hint's text.
    QLabel& hintNote() { return *hintNote_; }

    // ---- Recovery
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
    platform::RecoveryKeeper& recovery() { return recovery_; }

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
    void buildLayout();
    void buildMenus();
    void buildKeys();
    // Sprite drawing.
    void paintPalette();
    void highlightPaletteDigit(int index);
    // A mouse press on pixel (x, y) of the board, and of the palette.
    void pressBoard(Qt::MouseButton mouseButton, int x, int y);
    void pressPalette(Qt::MouseButton mouseButton, int x, int y);
    // Moves the cell cursor by rows and cols, staying on the board, and shows
    // its frame.
    void moveCursor(int rows, int cols);
    // A press of button on the cell under the cursor, as with the mouse.
    void pressAtCursor(Qt::MouseButton button);
    void paintBoardOverlay(QPainter& painter) const;

    // Draws what an action of the session changed, in order, then the rest
    // from the session as it now is.
    void draw(const SessionChange& change);
    void drawStep(const BoardCleared& cleared);
    void drawStep(const SpriteDrawn& sprite);
    void drawStep(const MessageShown& message);
    void drawStep(const ButtonEnabled& enabling);
    void drawStep(const CountsUpdated& counts);

    SolverSession session_;
    std::unique_ptr<platform::Dialogs> ownDialogs_;
    platform::Dialogs* dialogs_;
    bool paletteShown_ = false;
    // The keyboard's cell cursor: at the top-left cell until the first press
    // on the board, then at the last cell pressed or moved to. Its frame
    // shows from an arrow key to the next mouse press on the board.
    int cursorRow_ = 0;
    int cursorCol_ = 0;
    bool cursorShown_ = false;

    platform::Picture* board_ = nullptr;
    platform::Picture* palette_ = nullptr;
    platform::Picture* spriteSheet_ = nullptr;
    std::array<QPushButton*, buttonNumberEnd> buttons_{};
    std::array<QLabel*, 9> remainingCounts_{};
    QLabel* solvedLabel_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QGroupBox* pairsFrame_ = nullptr;
    QGroupBox* largerSetsFrame_ = nullptr;
    QFrame* fillDivider_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;

    // ---- 表示 menu

    void buildViewMenu();
    // Keeps what a press ruled out or filled on show until the next action.
    void showPressEffect(const PressEffect& effect);
    // Ends what the last press and the hint show: the struck candidates, the
    // fill outline, the hint's tints and its note.
    void endShownEffects();
    // The candidates, the highlight and the effects, over the board's layer.
    void paintBoardView(QPainter& painter) const;
    // The hint's text in a note at the widget, or over the board.
    void showHintNote(const QString& text, QWidget* at);
    void blinkButton(QPushButton* button);
    void blinkStep();
    // Whether a hint may name the tool button: one the user can see and press.
    bool reachable(Button button) const;
    bool belongs(const QObject* object) const;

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

    platform::RecoveryKeeper recovery_{[this] { return session_.RecoveryText(); }};
};

// The palette row 0 to 8 for a press at pixel row p of the palette strip,
// whose vertical unit is 1.0036914 pixels.
int PaletteIndexAt(int p);

}  // namespace marvik
