#include "solver_window/SolverWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>

#include "appearance/Zoom.h"
#include "platform/DesktopFiles.h"
#include "platform/Menus.h"
#include "platform/PuzzleClipboard.h"
#include "platform/TextFiles.h"
#include "puzzle_files/PuzzleText.h"
#include "solver_session/AnswerCheck.h"
#include "solver_window/GothicFont.h"
#include "solver_window/HintNote.h"

// Resources of a static library have to be registered by name, outside any
// namespace.
static void InitMarvikResources() {
    Q_INIT_RESOURCE(marvik);
}

namespace marvik {

namespace {

const QString caption = QStringLiteral("Kivaro");
const platform::FileFilter puzzleFileFilter{"問題ファイル(*.kvr)", "*.kvr"};
const platform::FileFilter puzzleTextFilter{"テキストの問題(*.sdk *.ss *.txt)", "*.sdk *.ss *.txt"};
const QString solvedText = QStringLiteral("正解");
const QString candidatesKey = QStringLiteral("view/candidates");
const QString highlightKey = QStringLiteral("view/highlight");
const QString mistakesKey = QStringLiteral("view/mistakes");

constexpr double defaultPoints = 9.0;
constexpr double countPoints = 14.25;
constexpr double statusPoints = 12.0;

// The remaining counts of digits 1 to 9: y and height; all at x 336, 33 wide.
const int countLabelPlaces[9][2] = {{18, 33},  {48, 33},  {80, 25},  {112, 25}, {140, 33},
                                    {168, 25}, {200, 25}, {232, 25}, {264, 25}};

}  // namespace

SolverWindow::SolverWindow(platform::Dialogs* dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      dialogs_(dialogs) {
    InitMarvikResources();
    if (dialogs_ == nullptr) {
        ownDialogs_ = std::make_unique<platform::QtDialogs>(this);
        dialogs_ = ownDialogs_.get();
    }
    setObjectName("solverWindow");
    setWindowTitle(caption);
    // From the image decoded here: an icon made from the file name would look
    // the file over with every image reader Qt has first.
    setWindowIcon(QIcon(QPixmap::fromImage(QImage(":/marvik/marvik_icon.png", "PNG"))));
    setFont(GothicFont(defaultPoints));
    solutionSearch_ = std::make_unique<SolutionSearch>(
        [this](const exact_solver::Grid& givens, const exact_solver::Solutions& solutions) {
            solutionsFound(givens, solutions);
        });
    buildLayout();
    buildMenus();
    buildKeys();
    // The layout as built is the one every zoom scales; the last run's zoom
    // and scheme follow, the zoom as far as the window fits the screen.
    zoomedLayout_ = std::make_unique<platform::ZoomedLayout>(*this, centralWidget());
    appearance_->setWindowSizeAt(*this, [this, menuBarHeight = menuBar()->sizeHint().height(),
                                         menuFont = menuBar()->font()](int percent) {
        // The menu bar's margins stay as they are; its text grows.
        const int menuText = QFontMetrics(platform::ZoomedFont(menuFont, percent)).height() -
                             QFontMetrics(menuFont).height();
        const QSize frame = frameGeometry().size() - size();
        return QSize(appearance::Scaled(464, percent),
                     appearance::Scaled(448, percent) + menuBarHeight + menuText) +
               frame;
    });
    applyZoom(appearance_->zoom());
    applyScheme(appearance_->scheme());
    setAcceptDrops(true);
    qApp->installEventFilter(this);
    // The hint's note follows in the next turn of the event loop, after the
    // first picture and before any action of the user.
    QTimer::singleShot(0, this, [this] { hintNote(); });
}

// The application's palette is the window's: it goes back with the window.
// The path window goes first: closed by this window's hiding, it would
// otherwise call back into a window already half gone.
SolverWindow::~SolverWindow() {
    delete pathWindow_;
    pathWindow_ = nullptr;
    platform::ApplyScheme(appearance::Scheme::Light);
}

void SolverWindow::buildLayout() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(464, 448);
    setCentralWidget(client);
    // The window takes exactly the menu bar and the client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The images come with a palette, small to decode: the grid's one bit a
    // pixel is copied as it is, the sheet is converted once to the pixels the
    // sprites are copied from.
    const QImage sheet =
        QImage(":/marvik/sprite_sheet.png", "PNG").convertToFormat(QImage::Format_RGB32);
    board_ = new BoardWidget(session_.board(), QImage(":/marvik/board_grid.png", "PNG"), client);
    board_->move(8, 16);
    palette_ = new PaletteWidget(sheet, client);
    palette_->move(296, 16);
    spriteSheet_ = new platform::Picture(QSize(105, 313), client);
    spriteSheet_->setObjectName("spriteSheet");
    spriteSheet_->move(472, 40);
    spriteSheet_->setBackground(sheet);
    spriteSheet_->hide();

    for (int d = 1; d <= 9; ++d) {
        auto* label = new QLabel(client);
        label->setObjectName(QString("remainingCount%1").arg(d));
        label->setGeometry(336, countLabelPlaces[d - 1][0], 33, countLabelPlaces[d - 1][1]);
        label->setFont(GothicFont(countPoints));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        remainingCounts_[d - 1] = label;
    }
    solvedLabel_ = new QLabel(client);
    solvedLabel_->setObjectName("solvedLabel");
    solvedLabel_->setGeometry(392, 360, 65, 17);
    versionLabel_ = new QLabel("Ver1.05", client);
    versionLabel_->setObjectName("versionLabel");
    versionLabel_->setGeometry(400, 392, 65, 17);
    for (QLabel* label : {solvedLabel_, versionLabel_}) {
        label->setFont(GothicFont(statusPoints));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    toolPanel_ = new ToolPanel(client);

    connect(board_, &BoardWidget::cellPressed, this, &SolverWindow::pressCell);
    connect(board_, &BoardWidget::candidatePressed, this, &SolverWindow::toggleCandidate);
    connect(palette_, &PaletteWidget::digitChosen, this, &SolverWindow::choosePaletteDigit);
    connect(toolPanel_, &ToolPanel::pressed, this, &SolverWindow::pressButton);
}

void SolverWindow::buildMenus() {
    const platform::MenuItem<SolverWindow> fileItems[] = {
        {"openPuzzleAction", "開く(&O)...", &SolverWindow::openPuzzle},
        {"savePuzzleAction", "保存(&S)...", &SolverWindow::savePuzzle},
    };
    QMenu* file = platform::AddMenu(*this, "fileMenu", "ファイル(&F)", fileItems);
    // New puzzles by level, after the items of files.
    file->addSeparator()->setObjectName("newPuzzleSeparator");
    platform::AddLevelMenu(*file, "newPuzzleMenu", "新しい問題(&N)", this,
                           [this](int level) { newPuzzle(level); });
    puzzleMaker_ = new platform::PuzzleMaker(this, caption);
    const platform::MenuItem<SolverWindow> editItems[] = {
        {"undoAction", "元に戻す(&U)", &SolverWindow::undo, "Ctrl+Z"},
        {"redoAction", "やり直し(&R)", &SolverWindow::redo, "Ctrl+Shift+Z; Ctrl+Y"},
        // Puzzles as text on the clipboard.
        {"clipboardSeparator", nullptr, nullptr},
        {"copyProblemAction", "問題をコピー(&C)", &SolverWindow::copyProblem, "Ctrl+C"},
        {"copyBoardAction", "盤面をコピー(&B)", &SolverWindow::copyBoard, "Ctrl+Shift+C"},
        {"pasteAction", "貼り付け(&V)", &SolverWindow::pastePuzzle, "Ctrl+V"},
        {"copyCandidatesAction", "候補付きでコピー(&W)", &SolverWindow::copyCandidates},
    };
    QMenu* edit = platform::AddMenu(*this, "editMenu", "編集(&E)", editItems);
    // The person's own candidates: Alt and a digit at the cursor's cell.
    edit->addSeparator()->setObjectName("candidateEditsSeparator");
    QMenu* toggles = edit->addMenu(QStringLiteral("候補を外す・戻す(&T)"));
    toggles->setObjectName("toggleCandidateMenu");
    toggles->menuAction()->setObjectName("toggleCandidateMenuAction");
    for (int d = 1; d <= 9; ++d) {
        QAction* toggle = toggles->addAction(QStringLiteral("&%1 を外す・戻す").arg(d));
        toggle->setObjectName(QStringLiteral("toggleCandidate%1Action").arg(d));
        toggle->setShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_0 + d)));
        connect(toggle, &QAction::triggered, this, [this, d] { toggleCandidateAtCursor(d); });
    }
    undoAction_ = edit->findChild<QAction*>("undoAction");
    redoAction_ = edit->findChild<QAction*>("redoAction");
    undoAction_->setEnabled(false);
    redoAction_->setEnabled(false);
    // The remaining candidates over the board, the chosen digit highlighted,
    // and a hint for the next step.
    const platform::MenuItem<SolverWindow> viewItems[] = {
        {"candidatesAction", "候補を表示(&C)", &SolverWindow::toggleCandidates, "Ctrl+K", true},
        {"highlightAction", "数字を強調(&D)", &SolverWindow::toggleHighlight, nullptr, true},
        {"hintSeparator", "", nullptr},
        {"hintAction", "ヒント(&H)", &SolverWindow::showHint, "Ctrl+H"},
        // Every step to the end, beside the window: the hint's shortcut with
        // Shift, as Ctrl+P would mean printing.
        {"pathAction", "解き方(&P)", &SolverWindow::showPath, "Ctrl+Shift+H"},
        // A mode of the board's clicks, off at every start.
        {"candidateEditingSeparator", "", nullptr},
        {"candidateEditingAction", "候補を編集(&E)", &SolverWindow::toggleCandidateEditing, nullptr,
         true},
        // Wrong answers crossed out as they are placed.
        {"mistakesSeparator", "", nullptr},
        {"showMistakesAction", "間違いをすぐに示す(&M)", &SolverWindow::toggleShowMistakes, nullptr,
         true},
    };
    QMenu* view = platform::AddMenu(*this, "viewMenu", "表示(&V)", viewItems);
    candidatesAction_ = view->findChild<QAction*>("candidatesAction");
    highlightAction_ = view->findChild<QAction*>("highlightAction");
    showMistakesAction_ = view->findChild<QAction*>("showMistakesAction");
    candidateEditingAction_ = view->findChild<QAction*>("candidateEditingAction");
    // The choices of the last run, which the first picture shows.
    const QSettings settings;
    candidatesAction_->setChecked(settings.value(candidatesKey, false).toBool());
    highlightAction_->setChecked(settings.value(highlightKey, false).toBool());
    showMistakesAction_->setChecked(settings.value(mistakesKey, false).toBool());
    board_->setViewChoices(candidatesAction_->isChecked(), highlightAction_->isChecked());
    // The zoom and the colour scheme, last in 表示.
    appearance_ = new platform::AppearanceMenu(*view);
    connect(appearance_, &platform::AppearanceMenu::zoomChanged, this, &SolverWindow::applyZoom);
    connect(appearance_, &platform::AppearanceMenu::schemeChanged, this,
            &SolverWindow::applyScheme);

    const platform::MenuItem<SolverWindow> toolItems[] = {
        {"checkPuzzleAction", "問題を調べる(&K)", &SolverWindow::checkPuzzle},
        {"checkAnswersAction", "答え合わせ(&A)", &SolverWindow::checkAnswers},
        {"lastCorrectAction", "最後の正しい盤面に戻す(&L)", &SolverWindow::undoToLastCorrect},
    };
    QMenu* tools = platform::AddMenu(*this, "toolsMenu", "ツール(&T)", toolItems);
    // What each item does, as a tip over the ツール menu's items and as
    // "What's This?" text.
    tools->setToolTipsVisible(true);
    for (const auto& [action, text] : {
             std::pair{showMistakesAction_, "答えを置いたときに、解と違う答えに×印を付けます。"},
             std::pair{tools->findChild<QAction*>("checkPuzzleAction"),
                       "問題の解がひとつか、ないか、2つ以上あるかを調べます。盤面は変わりません。"},
             std::pair{tools->findChild<QAction*>("checkAnswersAction"),
                       "解と違う答えと、正解の数字が候補から消されたマスに印を付けます。"},
             std::pair{tools->findChild<QAction*>("lastCorrectAction"),
                       "答えと候補がすべて正しかった最後の盤面まで元に戻します。"},
         }) {
        action->setToolTip(QString::fromUtf8(text));
        action->setWhatsThis(QString::fromUtf8(text));
    }
}

// Window-wide shortcuts, so that the keys reach the board and the palette
// whichever control has the focus (a focused button does not take Space or
// the arrows); keypad keys match them too.
void SolverWindow::buildKeys() {
    const auto bind = [this](QKeyCombination key, std::function<void()> action) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, std::move(action));
    };
    for (int d = 1; d <= 9; ++d) {
        bind(QKeyCombination(static_cast<Qt::Key>(Qt::Key_0 + d)),
             [this, d] { choosePaletteDigit(d); });
    }
    bind(Qt::Key_Up, [this] { board_->moveCursor(-1, 0); });
    bind(Qt::Key_Down, [this] { board_->moveCursor(1, 0); });
    bind(Qt::Key_Left, [this] { board_->moveCursor(0, -1); });
    bind(Qt::Key_Right, [this] { board_->moveCursor(0, 1); });
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        bind(key, [this] { board_->pressAtCursor(Qt::LeftButton); });
    }
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        bind(key, [this] { board_->pressAtCursor(Qt::RightButton); });
    }
}

HintNote& SolverWindow::hintNote() {
    if (hintNote_ == nullptr) {
        hintNote_ = new HintNote(this);
    }
    return *hintNote_;
}

// ---- Drawing from the session

void SolverWindow::draw(const SessionChange& change) {
    for (const ViewStep& step : change.steps) {
        std::visit([this](const auto& drawn) { drawStep(drawn); }, step);
    }
    showSession();
    if (change.keptChanged) {
        recovery_.Changed();
    }
    board_->forgetStaleMarks();
    showMistakes();
    board_->update();
}

void SolverWindow::drawStep(const BoardCleared&) {
    board_->clear();
}

void SolverWindow::drawStep(const CellDrawn& cell) {
    board_->drawSprite(spriteSheet_->image(), SpriteOf(cell.shows), cellOrigin(cell.row, cell.col));
}

void SolverWindow::drawStep(const MessageShown& message) {
    dialogs_->Message(QString::fromStdString(message.text), QString::fromStdString(message.title));
}

void SolverWindow::drawStep(const ButtonEnabled& enabling) {
    toolPanel_->setEnabled(enabling.button, enabling.enabled);
}

void SolverWindow::drawStep(const CountsUpdated& counts) {
    for (int d = 1; d <= 9; ++d) {
        remainingCounts_[d - 1]->setText(QString::number(counts.remaining[d - 1]));
    }
}

void SolverWindow::drawStep(const AnswersMarked& marked) {
    board_->showAnswerMarks(marked.marks);
}

void SolverWindow::showSession() {
    for (const Button button : allButtons) {
        toolPanel_->setEnabled(button, session_.IsEnabled(button));
    }
    solvedLabel_->setText(session_.SolvedShown() ? solvedText : QString());
    const std::array<int, 9> remaining = session_.RemainingCounts();
    for (int d = 1; d <= 9; ++d) {
        remainingCounts_[d - 1]->setText(session_.CountsShown() ? QString::number(remaining[d - 1])
                                                                : QString());
    }
    undoAction_->setEnabled(session_.history().CanUndo());
    redoAction_->setEnabled(session_.history().CanRedo());
    if (pathWindow_ != nullptr && pathWindow_->isVisible()) {
        pathWindow_->follow(session_.board());
    }
}

// ---- The board, the palette and the buttons

void SolverWindow::pressCell(int row, int col, Qt::MouseButton mouseButton) {
    const CellPress press = mouseButton == Qt::LeftButton    ? CellPress::Place
                            : mouseButton == Qt::RightButton ? CellPress::Erase
                                                             : CellPress::Other;
    draw(session_.PressCell(row, col, press));
}

void SolverWindow::choosePaletteDigit(int digit) {
    session_.ChoosePaletteDigit(digit);
    palette_->highlight(digit);
    // The digit highlight follows the choice.
    board_->update();
}

void SolverWindow::pressButton(Button button) {
    if (button == Button::Quit) {
        // The window is the last one, so closing it quits.
        close();
    } else if (IsFillButton(button) || IsTechniqueButton(button)) {
        pressTechnique(button);
    } else {
        draw(session_.Press(button));
    }
}

void SolverWindow::pressTechnique(Button button) {
    const bool wait = SolverSession::ShowsWaitCursor(button);
    if (wait) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    const SessionChange change = session_.Press(button);
    if (wait) {
        QApplication::restoreOverrideCursor();
    }
    draw(change);
    endShownEffects();
    if (change.press && change.press->Changed()) {
        board_->showPressEffect(*change.press);
    }
}

// ---- Undo, the files and the clipboard

void SolverWindow::undo() {
    draw(session_.Undo());
}

void SolverWindow::redo() {
    draw(session_.Redo());
}

// Offers the puzzle files first and puzzle text second; which one the file
// is, is told by its content (openPuzzleFile).
void SolverWindow::openPuzzle() {
    const QString path = dialogs_->OpenFileName({puzzleFileFilter, puzzleTextFilter});
    if (!path.isEmpty()) {
        openPuzzleFile(path);
    }
}

// Writes the whole file beside the chosen one and puts it in place only when
// it is complete, so a failed save leaves an old file whole; a failure is
// reported.
void SolverWindow::savePuzzle() {
    const QString path = dialogs_->SaveFileName(puzzleFileFilter);
    if (path.isEmpty()) {
        return;
    }
    if (!platform::SaveWholeFile(path, puzzle_files::WritePuzzleFile(session_.Puzzle()))) {
        dialogs_->Message("ファイルを保存できませんでした。\n" + path, caption);
    }
}

// Reads and checks the whole file before anything changes: a file that cannot
// be read or holds no puzzle leaves tables, picture, labels, buttons and mode
// as they were, and is reported.
void SolverWindow::openPuzzleFile(const QString& path) {
    std::optional<puzzle_files::CandidateGrid> candidates;
    const std::optional<puzzle_files::PuzzleData> puzzle =
        platform::ReadPuzzleFromFile(path, &candidates);
    if (!puzzle) {
        dialogs_->Message("ファイルを開けませんでした。\n" + path, caption);
        return;
    }
    draw(candidates ? session_.OpenPuzzle(*puzzle, *candidates) : session_.OpenPuzzle(*puzzle));
}

void SolverWindow::openCommandLine(const QStringList& arguments) {
    if (const QString path = platform::CommandLineFile(arguments); !path.isEmpty()) {
        openPuzzleFile(path);
    }
}

// The givens as one line; the board stays as it is.
void SolverWindow::copyProblem() {
    platform::CopyPuzzle(puzzle_files::GivensOf(session_.Puzzle()));
}

// Every digit on the board, givens and answers alike, as one line.
void SolverWindow::copyBoard() {
    platform::CopyPuzzle(session_.board().cellDigit);
}

// A puzzle pasted as text opens as a file of its givens would: in answer
// entry, givens red, with the candidates the text wrote. Text that is no
// single good puzzle is reported and changes nothing.
void SolverWindow::pastePuzzle() {
    if (const auto pasted = platform::PastedPuzzle(*dialogs_, caption)) {
        const puzzle_files::PuzzleData puzzle = puzzle_files::PuzzleDataFromGivens(pasted->givens);
        draw(pasted->candidates ? session_.OpenPuzzle(puzzle, *pasted->candidates)
                                : session_.OpenPuzzle(puzzle));
    }
}

// Every digit on the board, and the candidates of every other cell as the
// next press sees them; the board stays as it is.
void SolverWindow::copyCandidates() {
    platform::CopyPencilMarks(session_.board().cellDigit, RemainingCandidates(session_.board()));
}

void SolverWindow::dragEnterEvent(QDragEnterEvent* event) {
    platform::AcceptAsCopy(event, !platform::DraggedFile(event->mimeData()).isEmpty());
}

void SolverWindow::dragMoveEvent(QDragMoveEvent* event) {
    platform::AcceptAsCopy(event, !platform::DraggedFile(event->mimeData()).isEmpty());
}

void SolverWindow::dropEvent(QDropEvent* event) {
    const QString path = platform::DraggedFile(event->mimeData());
    if (platform::AcceptAsCopy(event, !path.isEmpty())) {
        openPuzzleFile(path);
    }
}

void SolverWindow::newPuzzle(int level) {
    puzzleMaker_->Make(level, 1, [this](const platform::NewPuzzles& puzzles) {
        draw(session_.OpenPuzzle(puzzle_files::PuzzleDataFromGivens(puzzles.front().givens)));
    });
}

// ---- The 表示 menu

void SolverWindow::toggleCandidates() {
    QSettings().setValue(candidatesKey, candidatesAction_->isChecked());
    board_->setViewChoices(candidatesAction_->isChecked(), highlightAction_->isChecked());
}

void SolverWindow::toggleHighlight() {
    QSettings().setValue(highlightKey, highlightAction_->isChecked());
    board_->setViewChoices(candidatesAction_->isChecked(), highlightAction_->isChecked());
}

// A hint that finds a wrong answer or givens without a single solution
// says so before it names a button.
void SolverWindow::showHint() {
    whenSolutionsAtHand([this] { showHintNow(); });
}

void SolverWindow::toggleShowMistakes() {
    QSettings().setValue(mistakesKey, showMistakesAction_->isChecked());
    showMistakes();
}

void SolverWindow::showMistakes() {
    if (!showMistakesAction_->isChecked()) {
        board_->setLiveMarks({});
        return;
    }
    // While givens are entered there are no answers to mark.
    if (session_.board().inputMode != problemEntry) {
        countSolutions();
    }
    board_->setLiveMarks(session_.WrongAnswersAtHand());
}

// ---- The ツール menu

void SolverWindow::checkPuzzle() {
    whenSolutionsAtHand([this] { draw(session_.CheckPuzzle()); });
}

void SolverWindow::checkAnswers() {
    whenSolutionsAtHand([this] { draw(session_.CheckAnswers()); });
}

void SolverWindow::undoToLastCorrect() {
    whenSolutionsAtHand([this] { draw(session_.UndoToLastCorrect()); });
}

bool SolverWindow::countSolutions() {
    if (session_.SolutionsAtHand()) {
        return true;
    }
    const exact_solver::Grid givens = GivensGrid(session_.board());
    if (const auto solutions = solutionSearch_->Count(givens, solutionWait_)) {
        session_.KeepSolutions(givens, *solutions);
        return true;
    }
    return false;
}

void SolverWindow::whenSolutionsAtHand(std::function<void()> check) {
    if (countSolutions()) {
        pendingCheck_ = nullptr;
        check();
        return;
    }
    pendingCheck_ = std::move(check);
    pendingFor_ = PackBoard(session_.board());
}

void SolverWindow::solutionsFound(const exact_solver::Grid& givens,
                                  const exact_solver::Solutions& solutions) {
    if (givens == GivensGrid(session_.board())) {
        session_.KeepSolutions(givens, solutions);
    }
    if (pendingCheck_) {
        if (PackBoard(session_.board()) != pendingFor_) {
            pendingCheck_ = nullptr;
        } else if (session_.SolutionsAtHand()) {
            std::exchange(pendingCheck_, nullptr)();
        }
    }
    showMistakes();
}

void SolverWindow::toggleCandidateEditing() {
    board_->setCandidateEditing(candidateEditingAction_->isChecked());
}

// ---- The person's candidates

void SolverWindow::toggleCandidate(int row, int col, int digit) {
    const SessionChange change = session_.ToggleCandidate(row, col, digit);
    draw(change);
    // What changed shows on the board when the candidates do; a refusal
    // always says why.
    if (change.refused || !candidatesAction_->isChecked()) {
        hintNote().showAt(QString::fromStdString(change.note), board_);
    }
}

void SolverWindow::toggleCandidateAtCursor(int digit) {
    toggleCandidate(board_->cursorRow(), board_->cursorCol(), digit);
}

// The note beside the button the hint names, which lights up, or over the
// board when it names none.
void SolverWindow::showHintNow() {
    endShownEffects();
    const Hint hint =
        session_.NextHint([this](Button button) { return toolPanel_->reachable(button); });
    board_->showHint(hint);
    QWidget* at = hint.button ? &toolPanel_->button(*hint.button) : static_cast<QWidget*>(board_);
    hintNote().showAt(QString::fromStdString(hint.text), at);
    if (hint.button) {
        toolPanel_->blink(*hint.button);
    }
}

// The first time beside the window, right of it or else left of it, on
// its screen; afterwards where the user left it.
void SolverWindow::showPath() {
    if (pathWindow_ == nullptr) {
        pathWindow_ = new PathWindow(this);
        pathWindow_->resize(pathWindow_->size() * zoomedLayout_->zoom() / 100);
        connect(pathWindow_, &PathWindow::previewChanged, this, &SolverWindow::previewPath);
        connect(pathWindow_, &PathWindow::advanceRequested, this, &SolverWindow::advanceAlongPath);
        pathWindow_->move(
            PlaceBeside(frameGeometry(), pathWindow_->size(), screen()->availableGeometry()));
    }
    pathWindow_->show();
    pathWindow_->raise();
    pathWindow_->activateWindow();
    pathWindow_->list().setFocus();
    pathWindow_->follow(session_.board());
}

void SolverWindow::previewPath() {
    if (const auto preview = pathWindow_->preview()) {
        board_->showPreview(preview->after, preview->step, spriteSheet_->image());
    } else {
        board_->endPreview();
    }
}

void SolverWindow::advanceAlongPath(const std::vector<Button>& presses) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const SessionChange change = session_.PressInOrder(presses);
    QApplication::restoreOverrideCursor();
    draw(change);
    endShownEffects();
    if (change.press && change.press->Changed()) {
        board_->showPressEffect(*change.press);
    }
}

void SolverWindow::applyZoom(int percent) {
    const int before = zoomedLayout_->zoom();
    zoomedLayout_->Apply(percent);
    // The path window's font follows this window's; its size follows too.
    if (pathWindow_ != nullptr && before != percent) {
        pathWindow_->resize(pathWindow_->size() * percent / before);
    }
}

void SolverWindow::applyScheme(appearance::Scheme scheme) {
    platform::ApplyScheme(scheme);
    board_->setScheme(scheme);
    palette_->setColourMap(scheme == appearance::Scheme::Dark ? platform::DarkSchemePixel
                                                              : nullptr);
    toolPanel_->setScheme(scheme);
}

void SolverWindow::endShownEffects() {
    toolPanel_->stopBlinking();
    if (hintNote_ != nullptr) {
        hintNote_->dismiss();
    }
    board_->endShownEffects();
}

bool SolverWindow::belongs(const QObject* object) const {
    for (; object != nullptr; object = object->parent()) {
        if (object == this) {
            return true;
        }
    }
    return false;
}

// The next action of the user: a mouse press on the board, the palette, a
// button or a menu, or any key other than a modifier alone (a shortcut is
// seen before it acts, so a press or a hint shows its own effect).
bool SolverWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if ((watched == board_ || watched == palette_ ||
                 qobject_cast<QAbstractButton*>(watched) != nullptr ||
                 qobject_cast<QMenuBar*>(watched) != nullptr ||
                 qobject_cast<QMenu*>(watched) != nullptr) &&
                belongs(watched)) {
                endShownEffects();
            }
            break;
        case QEvent::WindowDeactivate:
            // A note stays over the window only while the window is in use.
            if (watched == this && hintNote_ != nullptr) {
                hintNote_->hide();
            }
            break;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key < Qt::Key_Shift || key > Qt::Key_ScrollLock) && watched->isWidgetType() &&
                belongs(watched)) {
                endShownEffects();
            }
            break;
        }
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Recovery

void SolverWindow::start(const QStringList& arguments) {
    startRecovery(platform::CommandLineFile(arguments).isEmpty());
    openCommandLine(arguments);
}

void SolverWindow::startRecovery(bool offerLeftFiles) {
    if (recovery_.Start(platform::RecoveryFolder("marvik")) && offerLeftFiles) {
        recovery_.OfferAbandoned(*dialogs_, caption, ReadRecoveryFile,
                                 [this](const KeptPuzzle& kept) { draw(session_.Recover(kept)); });
    }
}

}  // namespace marvik
