#include "solver_window/SolverWindow.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

#include "board/Sprites.h"
#include "hints/ButtonTexts.h"
#include "hints/PressEffect.h"
#include "platform/DesktopFiles.h"
#include "platform/Menus.h"
#include "platform/PuzzleClipboard.h"
#include "platform/TextFiles.h"
#include "puzzle_files/PuzzleFile.h"
#include "puzzle_files/PuzzleText.h"
#include "singles/Singles.h"
#include "techniques/TechniqueFrame.h"

// Resources of a static library have to be registered by name, outside any
// namespace.
static void InitMarvikResources() {
    Q_INIT_RESOURCE(marvik);
}

namespace marvik {

using puzzle_files::PuzzleData;
using puzzle_files::WritePuzzleFile;

namespace {

const QString caption = QStringLiteral("Kivaro");
const platform::FileFilter puzzleFileFilter{"問題ファイル(*.kvr)", "*.kvr"};
const platform::FileFilter puzzleTextFilter{"テキストの問題(*.sdk *.ss *.txt)", "*.sdk *.ss *.txt"};
const QString solvedText = QStringLiteral("正解");
// The keyboard's cell cursor: a colour that no sprite uses.
const QColor cursorColour(0, 0, 255);

// The Japanese proportional Gothic of the layout; where it is missing (any
// Linux desktop), IPA P Gothic stands in for it.
QFont GothicFont(double points) {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
    font.setPointSizeF(points);
    return font;
}

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr double defaultPoints = 9.0;
constexpr double countPoints = 14.25;
constexpr double statusPoints = 12.0;
constexpr double smallPoints = 8.25;

struct ButtonPlace {
    Button button;
    int frame;  // 0 the client area, 1 the pairs' frame, 2 the larger sets' frame
    int x, y, w, h;
    double points;  // 0: the window's font
};

const ButtonPlace buttonPlaces[] = {
    {Button::ProblemEntry, 0, 392, 232, 65, 25, 0},
    {Button::AnswerEntry, 0, 392, 264, 65, 25, 0},
    {Button::KeepSnapshot, 0, 392, 296, 65, 25, 0},
    {Button::RestoreSnapshot, 0, 392, 328, 65, 25, 0},
    {Button::Quit, 0, 400, 416, 57, 25, 0},
    {Button::MarkBoxHiddenSingles, 0, 48, 296, 33, 25, 0},
    {Button::MarkNakedSingles, 0, 96, 296, 33, 25, 0},
    {Button::MarkRowHiddenSingles, 0, 144, 296, 33, 25, 0},
    {Button::MarkColumnHiddenSingles, 0, 192, 296, 33, 25, 0},
    {Button::FillBoxHiddenSingles, 0, 8, 344, 41, 25, 0},
    {Button::FillSingles, 0, 8, 376, 41, 25, 0},
    {Button::Pointing, 0, 64, 344, 41, 25, 0},
    {Button::Claiming, 0, 64, 376, 41, 25, 0},
    {Button::BoxHiddenPairs, 1, 8, 16, 33, 25, smallPoints},
    {Button::RowNakedPairs, 1, 8, 48, 33, 25, smallPoints},
    {Button::ColumnNakedPairs, 1, 8, 80, 33, 25, smallPoints},
    {Button::BoxNakedPairs, 1, 48, 16, 33, 25, smallPoints},
    {Button::RowHiddenPairs, 1, 48, 48, 33, 25, smallPoints},
    {Button::ColumnHiddenPairs, 1, 48, 80, 33, 25, smallPoints},
    {Button::BoxNakedTriples, 2, 8, 16, 33, 25, 0},
    {Button::RowTriples, 2, 8, 48, 33, 25, 0},
    {Button::ColumnTriples, 2, 8, 80, 33, 25, 0},
    {Button::RowNakedQuads, 2, 48, 48, 33, 25, 0},
    {Button::ColumnNakedQuads, 2, 48, 80, 33, 25, 0},
    // Outside the 89-pixel frame, so clipped out of sight.
    {Button::RowNakedQuints, 2, 104, 48, 33, 25, 0},
    {Button::ColumnNakedQuints, 2, 104, 80, 33, 25, 0},
    {Button::CrossBandXWings, 0, 304, 344, 33, 25, 0},
    {Button::PairChains, 0, 304, 376, 33, 25, 0},
    {Button::TarselWings, 0, 304, 408, 33, 25, smallPoints},
};

// The remaining counts of digits 1 to 9: y and height; all at x 336, 33 wide.
const int countLabelPlaces[9][2] = {{18, 33},  {48, 33},  {80, 25},  {112, 25}, {140, 33},
                                    {168, 25}, {200, 25}, {232, 25}, {264, 25}};

}  // namespace

int PaletteIndexAt(int p) {
    // The palette's vertical unit is 15.0553713 / 15 pixels; the position in
    // that unit is rounded to the nearest whole unit (an exact half to the
    // even neighbour, the default rounding mode) before the division.
    const double y = p / 1.0036914;
    return static_cast<int>(std::nearbyint(y)) / 30;
}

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
    setWindowIcon(QIcon(":/marvik/marvik_icon.png"));
    setFont(GothicFont(defaultPoints));
    buildLayout();
    buildMenus();
    buildKeys();
    setAcceptDrops(true);
    buildViewMenu();
}

SolverWindow::~SolverWindow() = default;

void SolverWindow::buildLayout() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(464, 448);
    setCentralWidget(client);
    // The window takes exactly the menu bar and the client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    board_ = new platform::Picture(QSize(270, 270), client);
    board_->setObjectName("board");
    board_->move(8, 16);
    board_->SetBackground(QImage(":/marvik/board_grid.png"));
    board_->setAccessibleName(Utf8(boardName));
    board_->setAccessibleDescription(Utf8(boardDescription));

    palette_ = new platform::Picture(QSize(32, 270), client);
    palette_->setObjectName("palette");
    palette_->move(296, 16);
    palette_->setAccessibleName(Utf8(paletteName));
    palette_->setAccessibleDescription(Utf8(paletteDescription));

    spriteSheet_ = new platform::Picture(QSize(105, 313), client);
    spriteSheet_->setObjectName("spriteSheet");
    spriteSheet_->move(472, 40);
    spriteSheet_->SetBackground(QImage(":/marvik/sprite_sheet.png"));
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

    pairsFrame_ = new QGroupBox("定員2", client);
    pairsFrame_->setObjectName("pairsFrame");
    pairsFrame_->setGeometry(112, 328, 89, 113);
    largerSetsFrame_ = new QGroupBox("定員3_4", client);
    largerSetsFrame_->setObjectName("largerSetsFrame");
    largerSetsFrame_->setGeometry(208, 328, 89, 113);

    for (const ButtonPlace& place : buttonPlaces) {
        QWidget* parent = place.frame == 1   ? pairsFrame_
                          : place.frame == 2 ? largerSetsFrame_
                                             : client;
        const ButtonText& text = TextOf(place.button);
        auto* button = new QPushButton(Utf8(text.caption), parent);
        button->setObjectName(Utf8(text.objectName));
        button->setGeometry(place.x, place.y, place.w, place.h);
        if (place.points > 0) {
            button->setFont(GothicFont(place.points));
        }
        // What a tool button looks for, on hover and for screen readers.
        if (!text.description.empty()) {
            button->setToolTip(Utf8(text.description));
            button->setAccessibleName(QString::fromStdString(AccessibleName(text)));
            button->setAccessibleDescription(Utf8(text.description));
        }
        buttons_[NumberOf(place.button)] = button;
        connect(button, &QPushButton::clicked, this,
                [this, which = place.button] { pressButton(which); });
    }

    fillDivider_ = new QFrame(client);
    fillDivider_->setObjectName("fillDivider");
    fillDivider_->setFrameShape(QFrame::VLine);
    fillDivider_->setFrameShadow(QFrame::Plain);
    fillDivider_->setLineWidth(1);
    fillDivider_->setGeometry(56, 336, 1, 105);

    connect(board_, &platform::Picture::MouseDown, this, &SolverWindow::pressBoard);
    board_->SetOverlay([this](QPainter& painter) { paintBoardOverlay(painter); });
    connect(palette_, &platform::Picture::MouseDown, this, &SolverWindow::pressPalette);
}

void SolverWindow::buildMenus() {
    const platform::MenuItem<SolverWindow> fileItems[] = {
        {"openPuzzleAction", "開く(&O)...", &SolverWindow::openPuzzle},
        {"savePuzzleAction", "保存(&S)...", &SolverWindow::savePuzzle},
    };
    platform::AddMenu(*this, "fileMenu", "ファイル(&F)", fileItems);
    const platform::MenuItem<SolverWindow> editItems[] = {
        {"undoAction", "元に戻す(&U)", &SolverWindow::undo, "Ctrl+Z"},
        {"redoAction", "やり直し(&R)", &SolverWindow::redo, "Ctrl+Shift+Z; Ctrl+Y"},
        // Puzzles as text on the clipboard.
        {"clipboardSeparator", nullptr, nullptr},
        {"copyProblemAction", "問題をコピー(&C)", &SolverWindow::copyProblem, "Ctrl+C"},
        {"copyBoardAction", "盤面をコピー(&B)", &SolverWindow::copyBoard, "Ctrl+Shift+C"},
        {"pasteAction", "貼り付け(&V)", &SolverWindow::pastePuzzle, "Ctrl+V"},
    };
    QMenu* edit = platform::AddMenu(*this, "editMenu", "編集(&E)", editItems);
    undoAction_ = edit->findChild<QAction*>("undoAction");
    redoAction_ = edit->findChild<QAction*>("redoAction");
    undoAction_->setEnabled(false);
    redoAction_->setEnabled(false);
}

// ---- BoardView

// ---- Drawing from the session

void SolverWindow::draw(const SessionChange& change) {
    for (const ViewStep& step : change.steps) {
        std::visit([this](const auto& drawn) { drawStep(drawn); }, step);
    }
    showSession();
    if (change.keptChanged) {
        recovery_.Changed();
    }
    board_->update();
}

void SolverWindow::drawStep(const BoardCleared&) {
    board_->Cls();
}

void SolverWindow::drawStep(const SpriteDrawn& sprite) {
    board_->BitBlt(*spriteSheet_, sprite.from.x, sprite.from.y, 24, 24, sprite.to.x, sprite.to.y);
    board_->Refresh();
}

void SolverWindow::drawStep(const MessageShown& message) {
    dialogs_->Message(QString::fromStdString(message.text), QString::fromStdString(message.title));
}

void SolverWindow::drawStep(const ButtonEnabled& enabling) {
    buttons_.at(NumberOf(enabling.button))->setEnabled(enabling.enabled);
}

void SolverWindow::drawStep(const CountsUpdated& counts) {
    for (int d = 1; d <= 9; ++d) {
        remainingCounts_[d - 1]->setText(QString::number(counts.remaining[d - 1]));
    }
}

void SolverWindow::showSession() {
    for (const Button button : allButtons) {
        buttons_.at(NumberOf(button))->setEnabled(session_.IsEnabled(button));
    }
    solvedLabel_->setText(session_.SolvedShown() ? solvedText : QString());
    const std::array<int, 9> remaining = session_.RemainingCounts();
    for (int d = 1; d <= 9; ++d) {
        remainingCounts_[d - 1]->setText(session_.CountsShown() ? QString::number(remaining[d - 1])
                                                                : QString());
    }
    undoAction_->setEnabled(session_.history().CanUndo());
    redoAction_->setEnabled(session_.history().CanRedo());
}

// ---- Sprite drawing

void SolverWindow::paintPalette() {
    // The red column of the sheet; the strip's two right-hand pixel columns
    // stay as they are.
    palette_->BitBlt(*spriteSheet_, 30, 0, 30, 360, 0, 0);
}

void SolverWindow::highlightPaletteDigit(int index) {
    paintPalette();
    palette_->BitBlt(*spriteSheet_, 2, 30 * index + 2, 26, 26, 2, 30 * index + 2);
    palette_->Refresh();
}

// ---- Window and palette

void SolverWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The palette is painted once, when the window first appears. Later
    // activations (from another program or a dialog) leave it alone, so the
    // chosen digit stays highlighted while it stays chosen.
    if (!paletteShown_) {
        paletteShown_ = true;
        paintPalette();
    }
}

void SolverWindow::pressPalette(Qt::MouseButton /*mouseButton*/, int /*x*/, int y) {
    choosePaletteDigit(PaletteIndexAt(y) + 1);
}

void SolverWindow::choosePaletteDigit(int digit) {
    session_.ChoosePaletteDigit(digit);
    highlightPaletteDigit(digit - 1);
    // The digit highlight follows the choice.
    board_->update();
}

// ---- Cell entry

// A mouse press on the board: the keyboard's cell cursor moves to the cell
// and its frame goes until the next arrow key.
void SolverWindow::pressBoard(Qt::MouseButton mouseButton, int x, int y) {
    cursorRow_ = y / 30;
    cursorCol_ = x / 30;
    if (cursorShown_) {
        cursorShown_ = false;
        board_->update();
    }
    pressCell(y / 30, x / 30, mouseButton);
}

void SolverWindow::pressCell(int row, int col, Qt::MouseButton mouseButton) {
    const CellPress press = mouseButton == Qt::LeftButton    ? CellPress::Place
                            : mouseButton == Qt::RightButton ? CellPress::Erase
                                                             : CellPress::Other;
    draw(session_.PressCell(row, col, press));
}

// ---- Buttons

void SolverWindow::pressButton(Button button) {
    if (button == Button::Quit) {
        // The window is the last one, so closing it quits.
        close();
    } else if (IsFillButton(button) || FindTechniqueButton(button) != nullptr) {
        pressTechnique(button);
    } else {
        draw(session_.Press(button));
    }
}

// The press runs as its handler does; what it ruled out or filled stays on
// show until the next action.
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
    if (change.press) {
        showPressEffect(*change.press);
    }
}

// ---- Keyboard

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
    bind(Qt::Key_Up, [this] { moveCursor(-1, 0); });
    bind(Qt::Key_Down, [this] { moveCursor(1, 0); });
    bind(Qt::Key_Left, [this] { moveCursor(0, -1); });
    bind(Qt::Key_Right, [this] { moveCursor(0, 1); });
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        bind(key, [this] { pressAtCursor(Qt::LeftButton); });
    }
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        bind(key, [this] { pressAtCursor(Qt::RightButton); });
    }
}

void SolverWindow::moveCursor(int rows, int cols) {
    cursorRow_ = std::clamp(cursorRow_ + rows, 0, 8);
    cursorCol_ = std::clamp(cursorCol_ + cols, 0, 8);
    cursorShown_ = true;
    board_->update();
}

void SolverWindow::pressAtCursor(Qt::MouseButton button) {
    pressCell(cursorRow_, cursorCol_, button);
}

// Everything drawn over the board's layer: what the 表示 menu shows, then the
// cell cursor, a one-pixel frame just inside the cell's lines.
void SolverWindow::paintBoardOverlay(QPainter& painter) const {
    paintBoardView(painter);
    if (cursorShown_) {
        const PixelPoint at = cellOrigin(cursorRow_, cursorCol_);
        const QRect frame(at.x, at.y, 26, 26);
        for (const QRect side : {QRect(frame.left(), frame.top(), frame.width(), 1),
                                 QRect(frame.left(), frame.bottom(), frame.width(), 1),
                                 QRect(frame.left(), frame.top(), 1, frame.height()),
                                 QRect(frame.right(), frame.top(), 1, frame.height())}) {
            painter.fillRect(side, cursorColour);
        }
    }
}

// ---- Undo and redo

void SolverWindow::undo() {
    draw(session_.Undo());
}

void SolverWindow::redo() {
    draw(session_.Redo());
}

// ---- Puzzle file

// Writes the whole file beside the chosen one and puts it in place only when
// it is complete, so a failed save leaves an old file whole; a failure is
// reported.
void SolverWindow::savePuzzle() {
    const QString path = dialogs_->SaveFileName(puzzleFileFilter);
    if (path.isEmpty()) {
        return;
    }
    if (!platform::SaveWholeFile(path, WritePuzzleFile(session_.Puzzle()))) {
        dialogs_->Message("ファイルを保存できませんでした。\n" + path, caption);
    }
}

// Offers the puzzle files first and puzzle text second; which one the file
// is, is told by its content (openPuzzleFile).
void SolverWindow::openPuzzle() {
    const QString path = dialogs_->OpenFileName({puzzleFileFilter, puzzleTextFilter});
    if (path.isEmpty()) {
        return;
    }
    openPuzzleFile(path);
}

// ---- Puzzles copied, pasted, dropped and named at start

// The givens as one line; the board stays as it is.
void SolverWindow::copyProblem() {
    platform::CopyPuzzle(puzzle_files::GivensOf(session_.Puzzle()));
}

// Every digit on the board, givens and answers alike, as one line.
void SolverWindow::copyBoard() {
    platform::CopyPuzzle(session_.board().cellDigit);
}

// A puzzle pasted as text opens as a file of its givens would: in answer
// entry, givens red. Text that is no single good puzzle is reported and
// changes nothing.
void SolverWindow::pastePuzzle() {
    if (const auto givens = platform::PastedPuzzle(*dialogs_, caption)) {
        draw(session_.OpenPuzzle(puzzle_files::PuzzleDataFromGivens(*givens)));
    }
}

// Reads and checks the whole file before anything changes: a file that cannot
// be read or holds no puzzle leaves tables, picture, labels, buttons and mode
// as they were, and is reported.
void SolverWindow::openPuzzleFile(const QString& path) {
    const std::optional<PuzzleData> puzzle = platform::ReadPuzzleFromFile(path);
    if (!puzzle) {
        dialogs_->Message("ファイルを開けませんでした。\n" + path, caption);
        return;
    }
    draw(session_.OpenPuzzle(*puzzle));
}

void SolverWindow::openCommandLine(const QStringList& arguments) {
    if (const QString path = platform::CommandLineFile(arguments); !path.isEmpty()) {
        openPuzzleFile(path);
    }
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
