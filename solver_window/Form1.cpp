#include "solver_window/Form1.h"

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
#include "solver_window/BoardPuzzle.h"
#include "solver_window/CellEntry.h"

// Resources of a static library have to be registered by name, outside any
// namespace.
static void InitMarvikResources() {
    Q_INIT_RESOURCE(marvik);
}

namespace marvik {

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
    int frame;  // 0 the window, 1 Frame1, 2 Frame2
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

// Label3 to Label11 (digits 1 to 9): y and height; all at x 336, 33 wide.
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

Form1::Form1(platform::Dialogs* dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      dialogs_(dialogs) {
    InitMarvikResources();
    if (dialogs_ == nullptr) {
        ownDialogs_ = std::make_unique<platform::QtDialogs>(this);
        dialogs_ = ownDialogs_.get();
    }
    setObjectName("Form1");
    setWindowTitle(caption);
    setWindowIcon(QIcon(":/marvik/marvik_icon.png"));
    setFont(GothicFont(defaultPoints));
    BuildLayout();
    BuildMenus();
    BuildKeys();
    setAcceptDrops(true);
    BuildViewMenu();
}

Form1::~Form1() = default;

void Form1::BuildLayout() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(464, 448);
    setCentralWidget(client);
    // The window takes exactly the menu bar and the client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    picture1_ = new platform::Picture(QSize(270, 270), client);
    picture1_->setObjectName("Picture1");
    picture1_->move(8, 16);
    picture1_->SetBackground(QImage(":/marvik/board_grid.png"));
    picture1_->setAccessibleName(Utf8(boardName));
    picture1_->setAccessibleDescription(Utf8(boardDescription));

    picture2_ = new platform::Picture(QSize(32, 270), client);
    picture2_->setObjectName("Picture2");
    picture2_->move(296, 16);
    picture2_->setAccessibleName(Utf8(paletteName));
    picture2_->setAccessibleDescription(Utf8(paletteDescription));

    picture3_ = new platform::Picture(QSize(105, 313), client);
    picture3_->setObjectName("Picture3");
    picture3_->move(472, 40);
    picture3_->SetBackground(QImage(":/marvik/sprite_sheet.png"));
    picture3_->hide();

    for (int d = 1; d <= 9; ++d) {
        auto* label = new QLabel(client);
        label->setObjectName(QString("Label%1").arg(d + 2));
        label->setGeometry(336, countLabelPlaces[d - 1][0], 33, countLabelPlaces[d - 1][1]);
        label->setFont(GothicFont(countPoints));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        labels_[d + 2] = label;
    }
    labels_[1] = new QLabel(client);
    labels_[1]->setObjectName("Label1");
    labels_[1]->setGeometry(392, 360, 65, 17);
    labels_[2] = new QLabel("Ver1.05", client);
    labels_[2]->setObjectName("Label2");
    labels_[2]->setGeometry(400, 392, 65, 17);
    for (const int n : {1, 2}) {
        labels_[n]->setFont(GothicFont(statusPoints));
        labels_[n]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    frame1_ = new QGroupBox("定員2", client);
    frame1_->setObjectName("Frame1");
    frame1_->setGeometry(112, 328, 89, 113);
    frame2_ = new QGroupBox("定員3_4", client);
    frame2_->setObjectName("Frame2");
    frame2_->setGeometry(208, 328, 89, 113);

    for (const ButtonPlace& place : buttonPlaces) {
        QWidget* parent = place.frame == 1 ? frame1_ : place.frame == 2 ? frame2_ : client;
        const ButtonText& text = TextOf(place.button);
        auto* button = new QPushButton(Utf8(text.caption), parent);
        button->setObjectName(QString("Command%1").arg(NumberOf(place.button)));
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
        commands_[NumberOf(place.button)] = button;
        connect(button, &QPushButton::clicked, this,
                [this, which = place.button] { PressButton(which); });
    }

    line1_ = new QFrame(client);
    line1_->setObjectName("Line1");
    line1_->setFrameShape(QFrame::VLine);
    line1_->setFrameShadow(QFrame::Plain);
    line1_->setLineWidth(1);
    line1_->setGeometry(56, 336, 1, 105);

    connect(picture1_, &platform::Picture::MouseDown, this, &Form1::BoardPressed);
    picture1_->SetOverlay([this](QPainter& painter) { PaintBoardOverlay(painter); });
    connect(picture2_, &platform::Picture::MouseDown, this, &Form1::Picture2_MouseDown);
}

void Form1::BuildMenus() {
    const platform::MenuItem<Form1> fileItems[] = {
        {"menO", "開く(&O)...", &Form1::menO_Click},
        {"menS", "保存(&S)...", &Form1::menS_Click},
    };
    platform::AddMenu(*this, "menF", "ファイル(&F)", fileItems);
    const platform::MenuItem<Form1> editItems[] = {
        {"menUndo", "元に戻す(&U)", &Form1::menUndo_Click, "Ctrl+Z"},
        {"menRedo", "やり直し(&R)", &Form1::menRedo_Click, "Ctrl+Shift+Z; Ctrl+Y"},
        // Puzzles as text on the clipboard.
        {"menLine1", nullptr, nullptr},
        {"menCopyProblem", "問題をコピー(&C)", &Form1::menCopyProblem_Click, "Ctrl+C"},
        {"menCopyBoard", "盤面をコピー(&B)", &Form1::menCopyBoard_Click, "Ctrl+Shift+C"},
        {"menPaste", "貼り付け(&V)", &Form1::menPaste_Click, "Ctrl+V"},
    };
    QMenu* edit = platform::AddMenu(*this, "menE", "編集(&E)", editItems);
    undoAction_ = edit->findChild<QAction*>("menUndo");
    redoAction_ = edit->findChild<QAction*>("menRedo");
    UpdateUndoItems();
}

// ---- BoardView

void Form1::DrawCellSprite(int sx, int sy, int dx, int dy) {
    picture1_->BitBlt(*picture3_, sx, sy, 24, 24, dx, dy);
    picture1_->Refresh();
}

void Form1::ShowMessage(const std::string& text, const std::string& title) {
    dialogs_->Message(QString::fromStdString(text), QString::fromStdString(title));
}

void Form1::SetWaitCursor(bool on) {
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void Form1::SetEnabled(Button button, bool enabled) {
    commands_.at(NumberOf(button))->setEnabled(enabled);
}

void Form1::UpdateRemainingCounts() {
    for (int d = 1; d <= 9; ++d) {
        int placed = 0;
        for (const auto& row : board_.cellDigit) {
            for (const std::uint8_t digit : row) {
                placed += digit == d ? 1 : 0;
            }
        }
        labels_[d + 2]->setText(QString::number(9 - placed));
    }
}

// ---- Sprite drawing

void Form1::PaintPalette() {
    // The red column of the sheet; the strip's two right-hand pixel columns
    // stay as they are.
    picture2_->BitBlt(*picture3_, 30, 0, 30, 360, 0, 0);
}

void Form1::HighlightPaletteDigit(int index) {
    PaintPalette();
    picture2_->BitBlt(*picture3_, 2, 30 * index + 2, 26, 26, 2, 30 * index + 2);
    picture2_->Refresh();
}

void Form1::ClearBoardPicture() {
    picture1_->Cls();
}

// ---- Window and palette

void Form1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The palette is painted once, when the window first appears. Later
    // activations (from another program or a dialog) leave it alone, so the
    // chosen digit stays highlighted while it stays chosen.
    if (!paletteShown_) {
        paletteShown_ = true;
        Form_Activate();
    }
}

void Form1::Form_Activate() {
    PaintPalette();
}

void Form1::Picture2_MouseDown(Qt::MouseButton /*button*/, int /*x*/, int y) {
    ChoosePalette(PaletteIndexAt(y));
}

void Form1::ChoosePalette(int index) {
    ChoosePaletteIndex(board_, index);
    HighlightPaletteDigit(index);
    // The digit highlight follows the choice.
    picture1_->update();
}

// ---- Cell entry

// A mouse press on the board: the keyboard's cell cursor moves to the cell
// and its frame goes until the next arrow key.
void Form1::BoardPressed(Qt::MouseButton button, int x, int y) {
    cursorRow_ = y / 30;
    cursorCol_ = x / 30;
    if (cursorShown_) {
        cursorShown_ = false;
        picture1_->update();
    }
    Picture1_MouseDown(button, x, y);
}

void Form1::Picture1_MouseDown(Qt::MouseButton button, int x, int y) {
    const UndoState before = CaptureState();
    EntryResult entry;
    if (button == Qt::LeftButton) {
        entry = PlaceDigit(board_, y / 30, x / 30);
    } else if (button == Qt::RightButton) {
        entry = EraseCell(board_, y / 30, x / 30);
    }
    if (entry.change == CellChange::Erased) {
        labels_[1]->clear();
    }
    if (entry.change == CellChange::Placed || entry.change == CellChange::Erased) {
        DrawCellSprite(entry.sprite.x, entry.sprite.y, board_.currentCellX, board_.currentCellY);
    }
    if (entry.checkSolved) {
        CheckSolved();
    }
    if (board_.inputMode == answerEntry) {
        SetGroupEnabled(*this, toolButtons, true);
    }
    UpdateRemainingCounts();
    if (entry.change == CellChange::Placed || entry.change == CellChange::Erased) {
        RecordStep(before);
    }
}

void Form1::CheckSolved() {
    if (IsSolved(board_)) {
        labels_[1]->setText(solvedText);
    }
}

// ---- Buttons

void Form1::PressButton(Button button) {
    switch (button) {
        case Button::ProblemEntry:
            ChooseProblemEntry();
            break;
        case Button::AnswerEntry:
            ChooseAnswerEntry();
            break;
        case Button::KeepSnapshot:
            KeepBoardSnapshot();
            break;
        case Button::RestoreSnapshot:
            RestoreBoardSnapshot();
            break;
        case Button::MarkBoxHiddenSingles:
        case Button::MarkNakedSingles:
        case Button::MarkRowHiddenSingles:
        case Button::MarkColumnHiddenSingles: {
            // Marks change no digit and no candidate: no step.
            marvik::PressButton(board_, *this, button);
            break;
        }
        case Button::Quit:
            // The window is the last one, so closing it quits.
            close();
            break;
        default:
            pressTechnique(button);
            break;
    }
}

void Form1::ChooseProblemEntry() {
    const UndoState before = CaptureState();
    ClearBoardPicture();
    SetGroupEnabled(*this, toolButtons, false);
    board_.inputMode = problemEntry;
    board_.ClearBoard();
    labels_[1]->clear();
    for (int n = 3; n <= 11; ++n) {
        labels_[n]->setText("9");
    }
    RecordStep(before);
}

void Form1::ChooseAnswerEntry() {
    const UndoState before = CaptureState();
    board_.inputMode = answerEntry;
    SetGroupEnabled(*this, toolButtons, true);
    RecordStep(before);
}

// ---- Snapshot

void Form1::KeepBoardSnapshot() {
    KeepSnapshot(board_, TakePuzzle(board_));
    recovery_.Changed();
}

void Form1::RestoreBoardSnapshot() {
    const UndoState before = CaptureState();
    PutPuzzle(board_, SnapshotOf(board_));
    ShowPuzzle();
    RecordStep(before);
}

void Form1::ShowPuzzle() {
    labels_[1]->clear();
    EnableForMode();
    ClearBoardPicture();
    RedrawDigits();
    UpdateRemainingCounts();
}

void Form1::RedrawDigits() {
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            const int d = board_.cellDigit[r][c];
            if (d < 1 || d > 9) {
                continue;
            }
            const PixelPoint to = cellOrigin(r, c);
            if (board_.cellGiven[r][c] == 1) {
                DrawCellSprite(redDigitSprite(d).x, redDigitSprite(d).y, to.x, to.y);
            } else if (board_.cellGiven[r][c] == 0) {
                DrawCellSprite(blackDigitSprite(d).x, blackDigitSprite(d).y, to.x, to.y);
            }
        }
    }
}

void Form1::EnableForMode() {
    if (board_.inputMode == problemEntry) {
        SetGroupEnabled(*this, toolButtons, false);
    } else if (board_.inputMode == answerEntry) {
        SetGroupEnabled(*this, toolButtons, true);
    }
}

// ---- Keyboard

// Window-wide shortcuts, so that the keys reach the board and the palette
// whichever control has the focus (a focused button does not take Space or
// the arrows); keypad keys match them too.
void Form1::BuildKeys() {
    const auto bind = [this](QKeyCombination key, std::function<void()> action) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, std::move(action));
    };
    for (int d = 1; d <= 9; ++d) {
        bind(QKeyCombination(static_cast<Qt::Key>(Qt::Key_0 + d)),
             [this, d] { ChoosePalette(d - 1); });
    }
    bind(Qt::Key_Up, [this] { MoveCursor(-1, 0); });
    bind(Qt::Key_Down, [this] { MoveCursor(1, 0); });
    bind(Qt::Key_Left, [this] { MoveCursor(0, -1); });
    bind(Qt::Key_Right, [this] { MoveCursor(0, 1); });
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        bind(key, [this] { PressAtCursor(Qt::LeftButton); });
    }
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        bind(key, [this] { PressAtCursor(Qt::RightButton); });
    }
}

void Form1::MoveCursor(int rows, int cols) {
    cursorRow_ = std::clamp(cursorRow_ + rows, 0, 8);
    cursorCol_ = std::clamp(cursorCol_ + cols, 0, 8);
    cursorShown_ = true;
    picture1_->update();
}

void Form1::PressAtCursor(Qt::MouseButton button) {
    Picture1_MouseDown(button, 30 * cursorCol_ + 15, 30 * cursorRow_ + 15);
}

// Everything drawn over the board's layer: what the 表示 menu shows, then the
// cell cursor, a one-pixel frame just inside the cell's lines.
void Form1::PaintBoardOverlay(QPainter& painter) const {
    PaintBoardView(painter);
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

UndoState Form1::CaptureState() const {
    UndoState state = PackBoard(board_);
    for (const Button button : allButtons) {
        if (commands_[NumberOf(button)]->isEnabled()) {
            state.enabledButtons |= 1u << NumberOf(button);
        }
    }
    state.solvedShown = labels_[1]->text() == solvedText;
    state.countsShown = !labels_[3]->text().isEmpty();
    return state;
}

void Form1::RecordStep(const UndoState& before) {
    const UndoState after = CaptureState();
    if (after != before) {
        history_.Record(before, after);
        UpdateUndoItems();
        recovery_.Changed();
    }
}

// Shows the state as a file open shows a puzzle, then puts back the cube and
// the masks, the enabling and the labels as they were.
void Form1::ShowState(const UndoState& state) {
    UnpackBoard(state, board_);
    ShowPuzzle();
    for (const Button button : allButtons) {
        SetEnabled(button, (state.enabledButtons >> NumberOf(button) & 1) != 0);
    }
    if (state.solvedShown) {
        labels_[1]->setText(solvedText);
    }
    if (!state.countsShown) {
        for (int n = 3; n <= 11; ++n) {
            labels_[n]->clear();
        }
    }
    recovery_.Changed();
}

void Form1::UpdateUndoItems() {
    undoAction_->setEnabled(history_.CanUndo());
    redoAction_->setEnabled(history_.CanRedo());
}

void Form1::menUndo_Click() {
    if (const UndoState* state = history_.Undo()) {
        ShowState(*state);
    }
    UpdateUndoItems();
}

void Form1::menRedo_Click() {
    if (const UndoState* state = history_.Redo()) {
        ShowState(*state);
    }
    UpdateUndoItems();
}

// ---- Puzzle file

// Writes the whole file beside the chosen one and puts it in place only when
// it is complete, so a failed save leaves an old file whole; a failure is
// reported.
void Form1::menS_Click() {
    const QString path = dialogs_->SaveFileName(puzzleFileFilter);
    if (path.isEmpty()) {
        return;
    }
    if (!platform::SaveWholeFile(path, WritePuzzleFile(TakePuzzle(board_)))) {
        dialogs_->Message("ファイルを保存できませんでした。\n" + path, caption);
    }
}

// Offers the puzzle files first and puzzle text second; which one the file
// is, is told by its content (OpenPuzzleFile).
void Form1::menO_Click() {
    const QString path = dialogs_->OpenFileName({puzzleFileFilter, puzzleTextFilter});
    if (path.isEmpty()) {
        return;
    }
    OpenPuzzleFile(path);
}

// A fill is a step when it filled a cell, a technique press when it ruled
// something out beyond what the refresh at its start rules out. The press
// runs as its handler does; what it did stays on show until the next action.
void Form1::pressTechnique(Button button) {
    const UndoState before = CaptureState();
    const PuzzleData puzzle = TakePuzzle(board_);
    const PressEffect effect = marvik::PressButton(board_, *this, button);
    if (TakePuzzle(board_) != puzzle || effect.RuledOutCount() > 0) {
        RecordStep(before);
    }
    ShowPressEffect(effect);
}

// ---- Puzzles copied, pasted, dropped and named at start

// The givens as one line; the board stays as it is.
void Form1::menCopyProblem_Click() {
    platform::CopyPuzzle(puzzle_files::GivensOf(TakePuzzle(board_)));
}

// Every digit on the board, givens and answers alike, as one line.
void Form1::menCopyBoard_Click() {
    platform::CopyPuzzle(board_.cellDigit);
}

// A puzzle pasted as text opens as a file of its givens would: in answer
// entry, givens red. Text that is no single good puzzle is reported and
// changes nothing.
void Form1::menPaste_Click() {
    if (const auto givens = platform::PastedPuzzle(*dialogs_, caption)) {
        OpenPuzzle(puzzle_files::PuzzleDataFromGivens(*givens));
    }
}

// Reads and checks the whole file before anything changes: a file that cannot
// be read or holds no puzzle leaves tables, picture, labels, buttons and mode
// as they were, and is reported.
void Form1::OpenPuzzleFile(const QString& path) {
    const std::optional<PuzzleData> puzzle = platform::ReadPuzzleFromFile(path);
    if (!puzzle) {
        dialogs_->Message("ファイルを開けませんでした。\n" + path, caption);
        return;
    }
    OpenPuzzle(*puzzle);
}

void Form1::OpenPuzzle(const PuzzleData& puzzle) {
    const UndoState before = CaptureState();
    PutPuzzle(board_, puzzle);
    ShowPuzzle();
    RecordStep(before);
}

void Form1::OpenCommandLine(const QStringList& arguments) {
    if (const QString path = platform::CommandLineFile(arguments); !path.isEmpty()) {
        OpenPuzzleFile(path);
    }
}

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    platform::AcceptAsCopy(event, !platform::DraggedFile(event->mimeData()).isEmpty());
}

void Form1::dragMoveEvent(QDragMoveEvent* event) {
    platform::AcceptAsCopy(event, !platform::DraggedFile(event->mimeData()).isEmpty());
}

void Form1::dropEvent(QDropEvent* event) {
    const QString path = platform::DraggedFile(event->mimeData());
    if (platform::AcceptAsCopy(event, !path.isEmpty())) {
        OpenPuzzleFile(path);
    }
}

// ---- Recovery

void Form1::Start(const QStringList& arguments) {
    StartRecovery(platform::CommandLineFile(arguments).isEmpty());
    OpenCommandLine(arguments);
}

void Form1::StartRecovery(bool offerLeftFiles) {
    if (recovery_.Start(platform::RecoveryFolder("marvik")) && offerLeftFiles) {
        recovery_.OfferAbandoned(*dialogs_, caption, ReadRecoveryFile,
                                 [this](const KeptPuzzle& kept) { ShowRecovered(kept); });
    }
}

std::string Form1::RecoveryText() const {
    const KeptPuzzle kept = KeptPuzzleOf(board_);
    return kept == KeptPuzzle{} ? std::string() : WriteRecoveryFile(kept);
}

void Form1::ShowRecovered(const KeptPuzzle& kept) {
    const UndoState before = CaptureState();
    PutPuzzle(board_, kept.puzzle);
    KeepSnapshot(board_, kept.snapshot);
    ShowPuzzle();
    RecordStep(before);
}
}  // namespace marvik
