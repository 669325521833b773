/*
 * The main window of the sheet printer: a fixed 552 by 832 pixel sheet image (picture2_) shown
 * through a scrolled viewport (picture1_), where digits are stamped as 24 pixel tiles copied from
 * a digit strip image. Digits come from a right-click popup, number keys at the mouse pointer, the
 * clipboard and dropped files. Each of these paths draws the tiles, updates sheetDigits_ and calls
 * recovery_.Changed(). sheetDigits_ is what saving, redrawing and RecoveryText read, while
 * printing, preview and PDF take the sheet image. Start is called after construction: it takes the
 * recovery lock and then opens a file named on the command line.
 */
#include "print_sheet/Form1.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDropEvent>
#include <QEvent>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/DesktopFiles.h"
#include "platform/Menus.h"
#include "platform/PuzzleClipboard.h"
#include "platform/TextFiles.h"
#include "print_sheet/Copies.h"
#include "puzzle_files/PuzzleText.h"

// Resources of a static library have to be registered by name, outside any
// namespace.
static void InitPressikResources() {
    Q_INIT_RESOURCE(pressik);
}

namespace pressik {

namespace {

// Used as the window title, as the title of every message, and as the document name given to the
// printer and the PDF.
const QString caption = QStringLiteral("Lumesta");
const platform::FileFilter sheetFileFilter{"問題ファイル(*.lmp)", "*.lmp"};
const platform::FileFilter pdfFileFilter{"PDF(*.pdf)", "*.pdf"};

// The sheet's size in pixels; the scroll bars' ranges in LayoutViewport come from it.
constexpr int sheetWidth = 552;
constexpr int sheetHeight = 832;
constexpr int barThickness = 17;
// Cells lie tilePitch apart on the sheet, at tilePitch * index + 10, and the strip's tiles lie
// tilePitch apart down its left column. Only tileBlock pixels of each are copied, so 4 pixels of
// the sheet stay between tiles.
constexpr int tilePitch = 28;
constexpr int tileBlock = 24;
// The printed sheet's top-left corner, in 1/1440 inch from the printable area's.
constexpr int printOffset = 860;

// The digit strip's row of the tile for value: the digit's, or the blank tile.
int StripY(std::uint8_t value) {
    // Value 3 gives 56 and value 0 gives 252, the row after the nine digits; the popup handlers
    // use the same numbers.
    return value == 0 ? 9 * tilePitch : tilePitch * (value - 1);
}

// Only the extension is compared, in any case, so "A.LMP" counts as a sheet file; the content is
// not looked at here.
bool IsSheetFile(const QString& path) {
    return path.endsWith(QStringLiteral(".lmp"), Qt::CaseInsensitive);
}

}  // namespace

Form1::Form1(platform::Dialogs* dialogs, platform::Printer* printer, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), printer_(printer) {
    // This has to run before BuildLayout loads the ":/pressik/" images.
    InitPressikResources();
    // Dialogs and a printer passed in are used as given; without them the window makes its own,
    // held by the unique_ptr members for the window's life.
    if (dialogs_ == nullptr) {
        ownDialogs_ = std::make_unique<platform::QtDialogs>(this);
        dialogs_ = ownDialogs_.get();
    }
    if (printer_ == nullptr) {
        ownPrinter_ = std::make_unique<platform::SystemPrinter>(caption);
        printer_ = ownPrinter_.get();
    }
    setObjectName("Form1");
    setWindowTitle(caption);
    setWindowIcon(QIcon(":/pressik/pressik_icon.png"));
    BuildLayout();
    BuildMenus();
    BuildKeys();
    setAcceptDrops(true);
    // The client area starts at 322 x 295 pixels below the menu bar.
    client_->resize(322, 295);
    // The menu bar's height is added so that the client area itself gets the 295 pixels.
    resize(322, 295 + menuBar()->sizeHint().height());
    // Through this filter, a resize of the client area reaches Form_Resize.
    client_->installEventFilter(this);
    // Runs last, because it sizes the viewport from the client area and bars built above.
    Form_Load();
}

Form1::~Form1() = default;

void Form1::BuildLayout() {
    client_ = new QWidget(this);
    setCentralWidget(client_);

    picture1_ = new QWidget(client_);
    picture1_->setObjectName("Picture1");
    // The sheet is a child of the viewport, so moving it to negative coordinates scrolls it and
    // the viewport clips it.
    picture2_ = new platform::Picture(QSize(sheetWidth, sheetHeight), picture1_);
    picture2_->setObjectName("Picture2");
    picture2_->SetBackground(QImage(":/pressik/sheet.png"));
    // The digit strip is only a source for BitBlt and is never shown.
    picture3_ = QImage(":/pressik/digit_strip.png");

    hScroll1_ = new QScrollBar(Qt::Horizontal, client_);
    hScroll1_->setObjectName("HScroll1");
    vScroll1_ = new QScrollBar(Qt::Vertical, client_);
    vScroll1_->setObjectName("VScroll1");
    for (QScrollBar* bar : {hScroll1_, vScroll1_}) {
        bar->setMinimum(0);
        bar->setSingleStep(10);
        // A page step of 280 pixels moves the sheet by ten cells.
        bar->setPageStep(280);
        // The sheet moves when a dragged thumb is let go, not while it moves.
        bar->setTracking(false);
    }
    hScroll1_->setFixedHeight(barThickness);
    vScroll1_->setFixedWidth(barThickness);

    connect(picture2_, &platform::Picture::MouseDown, this, &Form1::Picture2_MouseDown);
    connect(hScroll1_, &QScrollBar::valueChanged, this, &Form1::HScroll1_Change);
    connect(vScroll1_, &QScrollBar::valueChanged, this, &Form1::VScroll1_Change);
}

void Form1::BuildMenus() {
    const platform::MenuItem<Form1> fileItems[] = {
        {"miOpen", "開く(&O)...", &Form1::miOpen_Click},
        {"miSave", "保存(&S)...", &Form1::miSave_Click},
        {"miLine1", nullptr, nullptr},
        {"miPrint", "印刷(&P)...", &Form1::miPrint_Click},
        {"miPdf", "PDFに保存(&D)...", &Form1::miPdf_Click},
        {"miPreview", "印刷プレビュー(&V)...", &Form1::miPreview_Click},
        {"miPrinter", "プリンタの設定(&R)...", &Form1::miPrinter_Click},
        {"miLine2", nullptr, nullptr},
        {"miExit", "終了(&X)", &Form1::miExit_Click},
    };
    platform::AddMenu(*this, "menFile", "ファイル(&F)", fileItems);
    const platform::MenuItem<Form1> barItems[] = {
        {"miCls", "消去(&E)", &Form1::miCls_Click},
    };
    platform::AddMenuItems(*menuBar(), *this, barItems);

    // The popup menu: "1" to "9" copy the digit's tile, "c" the blank tile.
    const platform::MenuItem<Form1> popupItems[] = {
        {"mi01", "1", &Form1::mi01_Click}, {"mi02", "2", &Form1::mi02_Click},
        {"mi03", "3", &Form1::mi03_Click}, {"mi04", "4", &Form1::mi04_Click},
        {"mi05", "5", &Form1::mi05_Click}, {"mi06", "6", &Form1::mi06_Click},
        {"mi07", "7", &Form1::mi07_Click}, {"mi08", "8", &Form1::mi08_Click},
        {"mi09", "9", &Form1::mi09_Click}, {"mi00", "c", &Form1::mi00_Click},
    };
    nyu_ = new QMenu("入力", this);
    nyu_->setObjectName("nyu");
    platform::AddMenuItems(*nyu_, *this, popupItems);
}

// Keys that work wherever the focus is inside the window: window-wide
// shortcuts of actions that no menu shows.
void Form1::BuildKeys() {
    // Each set of keys becomes a hidden action of the window with a window-wide context, so it
    // fires whichever child has the focus.
    const auto addKeys = [this](const QList<QKeySequence>& keys, auto handler) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    for (std::uint8_t d = 1; d <= 9; ++d) {
        // The key codes of 1 to 9 follow Key_0 one after another, so d = 3 binds Key_3.
        addKeys({QKeySequence(Qt::Key_0 + d)}, [this, d] { Form_KeyDigit(d); });
    }
    addKeys({QKeySequence(Qt::Key_0), QKeySequence(Qt::Key_C), QKeySequence(Qt::Key_Space),
             QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)},
            [this] { Form_KeyDigit(0); });
    // The platform's paste keys, such as Ctrl+V.
    addKeys(QKeySequence::keyBindings(QKeySequence::Paste), [this] { Form_KeyPaste(); });
}

// ---- Window and viewport

void Form1::Form_Load() {
    LayoutViewport(false);
    // The sheet starts empty; no Changed is called, so nothing is written for recovery yet.
    sheetDigits_ = {};
}

void Form1::Form_Resize() {
    LayoutViewport(true);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        Form_Resize();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Form_Load passes false and the widths are used as computed; on resizes, a client smaller than a
// bar gives a viewport of 0 rather than a negative size.
void Form1::LayoutViewport(bool clamp) {
    int w = client_->width() - vScroll1_->width();
    int h = client_->height() - hScroll1_->height();
    if (clamp) {
        w = std::max(w, 0);
        h = std::max(h, 0);
    }
    picture1_->setGeometry(0, 0, w, h);
    picture2_->move(0, 0);
    hScroll1_->setGeometry(0, picture1_->height(), picture1_->width(), barThickness);
    vScroll1_->setGeometry(picture1_->width(), 0, barThickness, picture1_->height());
    // The bars' values are 16-bit. A maximum below the minimum (the viewport is
    // the larger) keeps the minimum at 0 and leaves the bar at 0.
    hScroll1_->setRange(0, static_cast<std::int16_t>(sheetWidth - picture1_->width()));
    // For example, a 322 by 295 client gives a 305 by 278 viewport, so the ranges are 0 to 247 and
    // 0 to 554, and both bars show.
    vScroll1_->setRange(0, static_cast<std::int16_t>(sheetHeight - picture1_->height()));
    vScroll1_->setVisible(sheetHeight > picture1_->height());
    hScroll1_->setVisible(sheetWidth > picture1_->width());
    // Keep the sheet where the bars say it is, so the two never disagree.
    picture2_->move(-hScroll1_->value(), -vScroll1_->value());
}

// With tracking off, this runs on a step, a page click or a released thumb, and moves the sheet
// value pixels left.
void Form1::HScroll1_Change(int value) {
    picture2_->move(-value, picture2_->y());
}

void Form1::VScroll1_Change(int value) {
    picture2_->move(picture2_->x(), -value);
}

// ---- Digit entry

void Form1::Picture2_MouseDown(Qt::MouseButton button, int x, int y) {
    // The click point is kept because the popup's handlers run later and place the tile there, not
    // where the pointer is by then.
    if (button != Qt::RightButton) {
        return;
    }
    clickX_ = x;
    clickY_ = y;
    nyu_->popup(picture2_->mapToGlobal(QPoint(x, y)));
}

void Form1::PlaceDigitAtClick(int stripY, std::uint8_t value) {
    PlaceDigitAt(clickX_, clickY_, stripY, value);
}

void Form1::PlaceDigitAt(int x, int y, int stripY, std::uint8_t value) {
    // Where GridCellAt finds no cell, nothing is drawn or stored.
    const std::optional<SheetPlace> place = GridCellAt(x, y);
    if (!place) {
        return;
    }
    sheetCol_ = place->col;
    sheetRow_ = place->row;
    // For example, column 2 of row 1 puts the tile's corner at (66, 38).
    sheetCellX_ = tilePitch * sheetCol_ + 10;
    sheetCellY_ = tilePitch * sheetRow_ + 10;
    DrawTile(stripY, sheetCellX_, sheetCellY_);
    picture2_->Refresh();
    // The tile is drawn and shown before the state is stored; the recovery write follows later
    // from the event loop.
    sheetDigits_[sheetRow_][sheetCol_] = value;
    recovery_.Changed();
}

// The strip row passed is tilePitch * (value - 1), the same as StripY gives.
void Form1::mi01_Click() {
    PlaceDigitAtClick(0, 1);
}
void Form1::mi02_Click() {
    PlaceDigitAtClick(28, 2);
}
void Form1::mi03_Click() {
    PlaceDigitAtClick(56, 3);
}
void Form1::mi04_Click() {
    PlaceDigitAtClick(84, 4);
}
void Form1::mi05_Click() {
    PlaceDigitAtClick(112, 5);
}
void Form1::mi06_Click() {
    PlaceDigitAtClick(140, 6);
}
void Form1::mi07_Click() {
    PlaceDigitAtClick(168, 7);
}
void Form1::mi08_Click() {
    PlaceDigitAtClick(196, 8);
}
void Form1::mi09_Click() {
    PlaceDigitAtClick(224, 9);
}
// 252 is StripY(0), the strip's tenth row.
void Form1::mi00_Click() {
    PlaceDigitAtClick(252, 0);  // the blank tile
}

void Form1::DrawTile(int stripY, int x, int y) {
    // Copies a tileBlock square from the strip's left column at row stripY onto the sheet with its
    // corner at (x, y).
    picture2_->BitBlt(picture3_, 0, stripY, tileBlock, tileBlock, x, y);
}

void Form1::PutPuzzle(SheetPlace origin, const puzzle_files::DigitGrid& givens) {
    // PutGrid writes the givens into sheetDigits_; then all 81 cells from origin are redrawn from
    // sheetDigits_, blanks included through StripY(0).
    PutGrid(sheetDigits_, origin, givens);
    for (int r = origin.row; r < origin.row + 9; ++r) {
        for (int c = origin.col; c < origin.col + 9; ++c) {
            DrawTile(StripY(sheetDigits_[r][c]), tilePitch * c + 10, tilePitch * r + 10);
        }
    }
    picture2_->Refresh();
    recovery_.Changed();
}

std::optional<QPoint> Form1::SheetPointAt(QPointF windowPoint) const {
    // Flooring maps a fractional drop position to the pixel that holds it; -0.5 becomes -1 and
    // lies outside, while truncation would give 0 and count as inside.
    const QPoint at(static_cast<int>(std::floor(windowPoint.x())),
                    static_cast<int>(std::floor(windowPoint.y())));
    // The viewport is checked first, so a point over the scroll bars, where the hidden part of the
    // sheet lies, is not taken as a sheet point.
    if (!picture1_->rect().contains(picture1_->mapFrom(this, at))) {
        return std::nullopt;
    }
    const QPoint sheet = picture2_->mapFrom(this, at);
    if (!picture2_->rect().contains(sheet)) {
        return std::nullopt;
    }
    return sheet;
}

void Form1::Form_KeyDigit(std::uint8_t value) {
    // Keys act at the mouse pointer, not at a selection; with the pointer off the sheet, a key
    // does nothing.
    if (const auto point = SheetPointAt(mapFromGlobal(QCursor::pos()))) {
        PlaceDigitAt(point->x(), point->y(), StripY(value), value);
    }
}

void Form1::Form_KeyPaste() {
    const auto point = SheetPointAt(mapFromGlobal(QCursor::pos()));
    const std::optional<SheetPlace> cell =
        point ? GridCellAt(point->x(), point->y()) : std::nullopt;
    if (!cell) {
        return;
    }
    if (const auto givens = platform::PastedPuzzle(*dialogs_, caption)) {
        PutPuzzle(GridOrigin(*cell), *givens);
    }
}

// ---- Dropped files

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    // Entering only checks that DraggedFile finds a path; dragMoveEvent judges the position.
    platform::AcceptAsCopy(event, !platform::DraggedFile(event->mimeData()).isEmpty());
}

void Form1::dragMoveEvent(QDragMoveEvent* event) {
    // A sheet file may be dropped anywhere, a puzzle only onto a grid.
    const QString path = platform::DraggedFile(event->mimeData());
    const auto point = SheetPointAt(event->position());
    platform::AcceptAsCopy(
        event,
        !path.isEmpty() && (IsSheetFile(path) || (point && GridCellAt(point->x(), point->y()))));
}

void Form1::dropEvent(QDropEvent* event) {
    const QString path = platform::DraggedFile(event->mimeData());
    // AcceptAsCopy also reports whether it accepted, and a refused drop ends here.
    if (!platform::AcceptAsCopy(event, !path.isEmpty())) {
        return;
    }
    // A sheet file replaces the whole sheet wherever it is dropped; any other file is read as a
    // puzzle for the grid under the drop point.
    if (IsSheetFile(path)) {
        OpenSheetFile(path);
    } else if (const auto point = SheetPointAt(event->position())) {
        DropPuzzleFile(path, *point);
    }
}

void Form1::DropPuzzleFile(const QString& path, QPoint sheetPoint) {
    const std::optional<SheetPlace> cell = GridCellAt(sheetPoint.x(), sheetPoint.y());
    if (!cell) {
        return;  // between grids
    }
    // A puzzle file gives its given cells, puzzle text its first puzzle.
    const std::optional<puzzle_files::PuzzleData> puzzle = platform::ReadPuzzleFromFile(path);
    if (!puzzle) {
        dialogs_->Message("ファイルを開けませんでした。\n" + path, caption);
        return;
    }
    PutPuzzle(GridOrigin(*cell), puzzle_files::GivensOf(*puzzle));
}

void Form1::miCls_Click() {
    // The title loses the file's path, since the cleared sheet no longer matches that file.
    setWindowTitle(caption);
    picture2_->Cls();
    sheetDigits_ = {};
    recovery_.Changed();
}

// ---- Sheet file

void Form1::RedrawSheet() {
    for (int c = 0; c < sheetCols; ++c) {
        for (int r = 0; r < sheetRows; ++r) {
            const int x = tilePitch * c + 10;
            const int y = tilePitch * r + 10;
            const int d = sheetDigits_[r][c];
            // Any other value draws the blank tile's inside one pixel in, so each cell's top and
            // left edge pixels stay as Cls left them.
            if (d >= 1 && d <= 9) {
                DrawTile(StripY(d), x, y);
            } else {
                // The white inside of the blank tile.
                picture2_->BitBlt(picture3_, 1, 9 * tilePitch + 1, tileBlock, tileBlock, x + 1,
                                  y + 1);
            }
        }
    }
}

bool Form1::SaveOrSay(const QString& path, std::optional<std::string_view> bytes) {
    // A missing PDF (nullopt) and a failed save get the same message; the old file stays, as
    // SaveWholeFile replaces it only when complete.
    if (!bytes || !platform::SaveWholeFile(path, *bytes)) {
        dialogs_->Message("ファイルを保存できませんでした。\n" + path, caption);
        return false;
    }
    return true;
}

void Form1::miSave_Click() {
    // The title shows the path only after a successful save.
    const std::string text = WriteSheetFile(sheetDigits_);
    const QString path = dialogs_->SaveFileName(sheetFileFilter);
    if (path.isEmpty()) {
        return;  // cancelled
    }
    if (SaveOrSay(path, text)) {
        setWindowTitle(caption + " " + path);
    }
}

void Form1::miOpen_Click() {
    const QString path = dialogs_->OpenFileName(sheetFileFilter);
    if (path.isEmpty()) {
        return;  // cancelled
    }
    OpenSheetFile(path);
}

void Form1::OpenCommandLine(const QStringList& arguments) {
    if (const QString path = platform::CommandLineFile(arguments); !path.isEmpty()) {
        OpenSheetFile(path);
    }
}

void Form1::OpenSheetFile(const QString& path) {
    std::optional<SheetDigits> read;
    // A file that cannot be read and text that ReadSheetFile refuses give the same message, and
    // the sheet and title are left as they were.
    if (const auto text = platform::ReadWholeFile(path)) {
        read = ReadSheetFile(*text);
    }
    if (!read) {
        dialogs_->Message("ファイルを開けませんでした。\n" + path, caption);
        return;
    }
    setWindowTitle(caption + " " + path);
    ShowSheet(*read);
}

void Form1::ShowSheet(const SheetDigits& digits) {
    // Cls comes first because RedrawSheet paints only the cells; Changed then points the recovery
    // file at the loaded sheet.
    picture2_->Cls();
    sheetDigits_ = digits;
    RedrawSheet();
    picture2_->Refresh();
    recovery_.Changed();
}

// ---- Printing

void Form1::miPrint_Click() {
    const std::optional<QString> answer =
        dialogs_->InputText("部数を入力してください。", "印刷部数", "1");
    // A cancelled prompt becomes an empty answer and so 0 copies, which prints nothing. Blanks are
    // dropped, so "1 2" asks for 12 copies, and "2.5" asks for 2.
    const std::int32_t copies = CopiesFromAnswer(answer.value_or(QString()).toStdString());
    if (copies < 1) {
        return;
    }
    const QString reason =
        printer_->PrintImage(picture2_->Image(), copies, printOffset, printOffset);
    if (!reason.isEmpty()) {
        dialogs_->Message("印刷できませんでした。\n" + reason, caption);
    }
}

// The page of one printed copy, saved as a PDF file.
void Form1::miPdf_Click() {
    const QString path = dialogs_->SaveFileName(pdfFileFilter);
    if (path.isEmpty()) {
        return;  // cancelled
    }
    // The PDF takes the layout of the current setup, so paper chosen with the printer command
    // applies here too.
    const QByteArray pdf = platform::PagePdf(picture2_->Image(), printer_->CurrentSetup().layout,
                                             printOffset, printOffset, caption);
    std::optional<std::string_view> bytes;
    if (!pdf.isEmpty()) {
        bytes.emplace(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    }
    SaveOrSay(path, bytes);
}

void Form1::miPreview_Click() {
    printer_->PreviewImage(picture2_->Image(), printOffset, printOffset, this);
}

// The printer and paper for the rest of the run.
void Form1::miPrinter_Click() {
    // A cancelled choice keeps the current setup.
    if (const auto chosen = dialogs_->ChoosePrinter(printer_->CurrentSetup())) {
        printer_->ChooseSetup(*chosen);
    }
}

// Ends the program.
void Form1::miExit_Click() {
    QCoreApplication::quit();
}

// ---- Recovery

void Form1::Start(const QStringList& arguments) {
    // Left files are offered only when no file is named, so a named file is not followed by a
    // restore question. Recovery starts before the file opens, because Changed does nothing until
    // Start has succeeded.
    StartRecovery(platform::CommandLineFile(arguments).isEmpty());
    OpenCommandLine(arguments);
}

void Form1::StartRecovery(bool offerLeftFiles) {
    if (recovery_.Start(platform::RecoveryFolder("pressik")) && offerLeftFiles) {
        // ReadExactSheetFile judges each left file; a restored sheet goes through ShowSheet, which
        // calls Changed itself.
        recovery_.OfferAbandoned(*dialogs_, caption, ReadExactSheetFile,
                                 [this](const SheetDigits& digits) { ShowSheet(digits); });
    }
}

std::string Form1::RecoveryText() const {
    // An empty sheet gives empty text, which makes the keeper remove the run's file; any other
    // sheet is kept in the same format that saving writes.
    return sheetDigits_ == SheetDigits{} ? std::string() : WriteSheetFile(sheetDigits_);
}

}  // namespace pressik
