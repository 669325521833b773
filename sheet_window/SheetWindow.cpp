#include "sheet_window/SheetWindow.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <cmath>

#include "appearance/Zoom.h"
#include "platform/DesktopFiles.h"
#include "platform/Menus.h"
#include "platform/PuzzleClipboard.h"
#include "platform/TextFiles.h"
#include "print_sheet/Copies.h"
#include "puzzle_files/PuzzleText.h"
#include "sheet_window/AnswerPage.h"
#include "sheet_window/SheetView.h"

// Resources of a static library have to be registered by name, outside any
// namespace.
static void InitPressikResources() {
    Q_INIT_RESOURCE(pressik);
}

namespace pressik {

namespace {

const QString caption = QStringLiteral("Lumesta");
const platform::FileFilter sheetFileFilter{"問題ファイル(*.lmp)", "*.lmp"};
const platform::FileFilter pdfFileFilter{"PDF(*.pdf)", "*.pdf"};

// The printed sheet's top-left corner, in 1/1440 inch from the printable area's.
constexpr int printOffset = 860;
// The answer page's picture starts its band higher, at 96 pixels an inch.
constexpr int answersOffsetY = printOffset - answerBandPixels * 1440 / 96;

bool IsSheetFile(const QString& path) {
    return path.endsWith(QStringLiteral(".lmp"), Qt::CaseInsensitive);
}

}  // namespace

SheetWindow::SheetWindow(platform::Dialogs* dialogs, platform::Printer* printer, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), printer_(printer) {
    InitPressikResources();
    if (dialogs_ == nullptr) {
        ownDialogs_ = std::make_unique<platform::QtDialogs>(this);
        dialogs_ = ownDialogs_.get();
    }
    if (printer_ == nullptr) {
        ownPrinter_ = std::make_unique<platform::SystemPrinter>(caption);
        printer_ = ownPrinter_.get();
    }
    setObjectName("sheetWindow");
    setWindowTitle(caption);
    setWindowIcon(QIcon(":/pressik/pressik_icon.png"));
    view_ = new SheetView(this);
    setCentralWidget(view_);
    connectView();
    buildMenus();
    setAcceptDrops(true);
    // The client area starts at 322 x 295 pixels below the menu bar.
    view_->resize(322, 295);
    resize(322, 295 + menuBar()->sizeHint().height());
    // The last run's zoom and scheme.
    zoomedFont_ = std::make_unique<platform::ZoomedLayout>(*this, nullptr);
    applyZoom(appearance_->zoom());
    applyScheme(appearance_->scheme());
}

// The application's palette is the window's: it goes back with the window.
SheetWindow::~SheetWindow() {
    platform::ApplyScheme(appearance::Scheme::Light);
}

void SheetWindow::buildMenus() {
    const platform::MenuItem<SheetWindow> fileItems[] = {
        {"openSheet", "開く(&O)...", &SheetWindow::openSheet},
        {"saveSheet", "保存(&S)...", &SheetWindow::saveSheet},
        {"saveSeparator", nullptr, nullptr},
        {"printSheet", "印刷(&P)...", &SheetWindow::printSheet},
        {"saveSheetAsPdf", "PDFに保存(&D)...", &SheetWindow::saveSheetAsPdf},
        {"previewSheet", "印刷プレビュー(&V)...", &SheetWindow::previewSheet},
        {"choosePrinter", "プリンタの設定(&R)...", &SheetWindow::choosePrinter},
        {"printSeparator", nullptr, nullptr},
    };
    QMenu* file = platform::AddMenu(*this, "fileMenu", "ファイル(&F)", fileItems);
    // New puzzles and the answer page after the printing items, 終了 last.
    platform::AddLevelMenu(*file, "fillSheetMenu", "新しい問題で埋める(&G)", this,
                           [this](int level) { fillSheet(level); });
    const platform::MenuItem<SheetWindow> answerItems[] = {
        {"printAnswers", "解答を印刷(&A)...", &SheetWindow::printAnswers},
        {"saveAnswersAsPdf", "解答をPDFに保存(&B)...", &SheetWindow::saveAnswersAsPdf},
        {"newPuzzlesSeparator", nullptr, nullptr},
        {"quit", "終了(&X)", &SheetWindow::quit},
    };
    platform::AddMenuItems(*file, *this, answerItems);
    puzzleMaker_ = new platform::PuzzleMaker(this, caption);
    const platform::MenuItem<SheetWindow> barItems[] = {
        {"clearSheet", "消去(&E)", &SheetWindow::clearSheet},
    };
    platform::AddMenuItems(*menuBar(), *this, barItems);
    // Right of the others: the zoom and the colour scheme.
    QMenu* viewMenu = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    viewMenu->setObjectName("viewMenu");
    appearance_ = new platform::AppearanceMenu(*viewMenu);
    connect(appearance_, &platform::AppearanceMenu::zoomChanged, this, &SheetWindow::applyZoom);
    connect(appearance_, &platform::AppearanceMenu::schemeChanged, this, &SheetWindow::applyScheme);
}

void SheetWindow::applyZoom(int percent) {
    const int before = zoomedFont_->zoom();
    if (percent == before) {
        return;
    }
    // The client area as it would be at 100 %, to the nearest pixel, so that
    // steps there and back come back to the same size; a window that was cut
    // to the screen and not resized since grows back to what it was cut from.
    const QSize client = view_->size();
    const auto unzoomed = [&](int length) { return (length * 100 + before / 2) / before; };
    const QSize base = cutClient_ && client == cutClient_->cut
                           ? cutClient_->base
                           : QSize(unzoomed(client.width()), unzoomed(client.height()));
    // The part of the sheet at the viewport's top left stays there.
    const QPoint corner = view_->scrolledCorner();
    zoomedFont_->Apply(percent);
    const int menu = menuBar()->sizeHint().height();
    QSize wanted(appearance::Scaled(base.width(), percent),
                 appearance::Scaled(base.height(), percent));
    // The window never grows past the screen's available area: the sheet
    // scrolls inside it instead.
    cutClient_.reset();
    if (const QScreen* screen = this->screen()) {
        const QSize frame = frameGeometry().size() - size();
        const QSize room = screen->availableGeometry().size() - frame - QSize(0, menu);
        if (wanted.width() > room.width() || wanted.height() > room.height()) {
            wanted = wanted.boundedTo(room);
            cutClient_ = CutClient{base, wanted};
        }
    }
    resize(wanted.width(), wanted.height() + menu);
    view_->setZoom(percent);
    view_->scrollTo(corner);
}

void SheetWindow::applyScheme(appearance::Scheme scheme) {
    platform::ApplyScheme(scheme);
    view_->setScheme(scheme);
}

// ---- The sheet

void SheetWindow::connectView() {
    connect(view_, &SheetView::sheetPressed, this, &SheetWindow::pressSheet);
    connect(view_, &SheetView::popupDigitChosen, this, &SheetWindow::writeDigitAtPopup);
    connect(view_, &SheetView::digitTyped, this, &SheetWindow::writeDigitAtPointer);
    connect(view_, &SheetView::pasteTyped, this, &SheetWindow::pastePuzzleAtPointer);
}

void SheetWindow::showChange(const SheetChange& change) {
    view_->drawChange(sheet_, change);
    if (change.kind != SheetChange::Kind::Nothing) {
        recovery_.Changed();
    }
}

void SheetWindow::pressSheet(Qt::MouseButton button, int x, int y) {
    if (button != Qt::RightButton) {
        return;
    }
    sheet_.PlacePopup({x, y});
    view_->openDigitPopup(QPoint(x, y));
}

void SheetWindow::writeDigitAtPopup(int value) {
    showChange(sheet_.WriteDigitAtPopup(static_cast<std::uint8_t>(value)));
}

void SheetWindow::writeDigitAtPointer(int value) {
    if (const auto pixel = view_->sheetPixelAtPointer()) {
        showChange(sheet_.WriteDigitAt(ToSheetPixel(*pixel), static_cast<std::uint8_t>(value)));
    }
}

std::optional<SheetPlace> SheetWindow::gridCellAtPointer() const {
    const auto pixel = view_->sheetPixelAtPointer();
    return pixel ? GridCellAt(pixel->x(), pixel->y()) : std::nullopt;
}

void SheetWindow::putPuzzle(SheetPlace cell, const puzzle_files::DigitGrid& givens) {
    showChange(sheet_.PutPuzzle(cell, givens));
}

void SheetWindow::showSheet(const SheetDigits& digits) {
    showChange(sheet_.ReplaceSheet(digits));
}

// ---- Puzzles pasted and dropped

void SheetWindow::pastePuzzleAtPointer() {
    const std::optional<SheetPlace> cell = gridCellAtPointer();
    if (!cell) {
        return;
    }
    // A sheet holds digits only: of a puzzle with candidates, its givens.
    if (const auto pasted = platform::PastedPuzzle(*dialogs_, caption)) {
        putPuzzle(*cell, pasted->givens);
    }
}

std::optional<QPoint> SheetWindow::sheetPixelAt(QPointF windowPoint) const {
    const QPoint at(static_cast<int>(std::floor(windowPoint.x())),
                    static_cast<int>(std::floor(windowPoint.y())));
    return view_->sheetPixelAt(view_->mapFrom(this, at));
}

void SheetWindow::dragEnterEvent(QDragEnterEvent* event) {
    platform::AcceptAsCopy(event, !platform::DraggedFile(event->mimeData()).isEmpty());
}

void SheetWindow::dragMoveEvent(QDragMoveEvent* event) {
    // A sheet file may be dropped anywhere, a puzzle only onto a grid.
    const QString path = platform::DraggedFile(event->mimeData());
    const auto pixel = sheetPixelAt(event->position());
    platform::AcceptAsCopy(
        event,
        !path.isEmpty() && (IsSheetFile(path) || (pixel && GridCellAt(pixel->x(), pixel->y()))));
}

void SheetWindow::dropEvent(QDropEvent* event) {
    const QString path = platform::DraggedFile(event->mimeData());
    if (!platform::AcceptAsCopy(event, !path.isEmpty())) {
        return;
    }
    if (IsSheetFile(path)) {
        openSheetFile(path);
    } else if (const auto pixel = sheetPixelAt(event->position())) {
        dropPuzzleFile(path, *pixel);
    }
}

void SheetWindow::dropPuzzleFile(const QString& path, QPoint sheetPixel) {
    const std::optional<SheetPlace> cell = GridCellAt(sheetPixel.x(), sheetPixel.y());
    if (!cell) {
        return;  // between grids
    }
    // A puzzle file gives its given cells, puzzle text its first puzzle.
    const std::optional<puzzle_files::PuzzleData> puzzle = platform::ReadPuzzleFromFile(path);
    if (!puzzle) {
        dialogs_->Message("ファイルを開けませんでした。\n" + path, caption);
        return;
    }
    putPuzzle(*cell, puzzle_files::GivensOf(*puzzle));
}

// ---- Sheet file

void SheetWindow::clearSheet() {
    setWindowTitle(caption);
    showChange(sheet_.ClearSheet());
}

// Asked before the puzzles are made, so that a No costs no wait, and asked
// again when they come if the digits were changed while they were being made
// (the sheet's revision moved) and some are left; the sheet has no undo, so
// Enter answers No. The new sheet holds the six puzzles and nothing in the
// gaps, and names no file.
void SheetWindow::fillSheet(int level) {
    const QString question = QStringLiteral("シートに数字があります。新しい問題で置き換えますか。");
    if (!sheet_.IsEmpty() && !dialogs_->Ask(question, caption, platform::DefaultAnswer::No)) {
        return;
    }
    puzzleMaker_->Make(
        level, sheetGrids,
        [this, question, asked = sheet_.revision()](const platform::NewPuzzles& puzzles) {
            if (sheet_.revision() != asked && !sheet_.IsEmpty() &&
                !dialogs_->Ask(question, caption, platform::DefaultAnswer::No)) {
                return;
            }
            SheetDigits digits{};
            for (int grid = 1; grid <= sheetGrids; ++grid) {
                PutGrid(digits, GridOriginOf(grid),
                        puzzles[static_cast<std::size_t>(grid - 1)].givens);
            }
            setWindowTitle(caption);
            showSheet(digits);
        });
}

bool SheetWindow::saveOrSay(const QString& path, std::optional<std::string_view> bytes) {
    if (!bytes || !platform::SaveWholeFile(path, *bytes)) {
        dialogs_->Message("ファイルを保存できませんでした。\n" + path, caption);
        return false;
    }
    return true;
}

void SheetWindow::saveSheet() {
    const std::string text = WriteSheetFile(sheet_.sheetDigits());
    const QString path = dialogs_->SaveFileName(sheetFileFilter);
    if (path.isEmpty()) {
        return;  // cancelled
    }
    if (saveOrSay(path, text)) {
        setWindowTitle(caption + " " + path);
    }
}

void SheetWindow::openSheet() {
    const QString path = dialogs_->OpenFileName(sheetFileFilter);
    if (path.isEmpty()) {
        return;  // cancelled
    }
    openSheetFile(path);
}

void SheetWindow::openCommandLine(const QStringList& arguments) {
    if (const QString path = platform::CommandLineFile(arguments); !path.isEmpty()) {
        openSheetFile(path);
    }
}

void SheetWindow::openSheetFile(const QString& path) {
    std::optional<SheetDigits> read;
    if (const auto text = platform::ReadWholeFile(path)) {
        read = ReadSheetFile(*text);
    }
    if (!read) {
        dialogs_->Message("ファイルを開けませんでした。\n" + path, caption);
        return;
    }
    setWindowTitle(caption + " " + path);
    showSheet(*read);
}

// ---- Printing

void SheetWindow::printSheet() {
    printCopies(view_->sheetImage(), printOffset);
}

void SheetWindow::printAnswers() {
    printCopies(DrawAnswerPage(sheet_.sheetDigits()), answersOffsetY);
}

void SheetWindow::printCopies(const QImage& image, int offsetY) {
    const std::optional<QString> answer =
        dialogs_->InputText("部数を入力してください。", "印刷部数", "1");
    const std::int32_t copies = CopiesFromAnswer(answer.value_or(QString()).toStdString());
    if (copies < 1) {
        return;
    }
    const QString reason = printer_->PrintImage(image, copies, printOffset, offsetY);
    if (!reason.isEmpty()) {
        dialogs_->Message("印刷できませんでした。\n" + reason, caption);
    }
}

void SheetWindow::saveSheetAsPdf() {
    savePdf(view_->sheetImage(), printOffset);
}

void SheetWindow::saveAnswersAsPdf() {
    savePdf(DrawAnswerPage(sheet_.sheetDigits()), answersOffsetY);
}

void SheetWindow::savePdf(const QImage& image, int offsetY) {
    const QString path = dialogs_->SaveFileName(pdfFileFilter);
    if (path.isEmpty()) {
        return;  // cancelled
    }
    const QByteArray pdf =
        platform::PagePdf(image, printer_->CurrentSetup().layout, printOffset, offsetY, caption);
    std::optional<std::string_view> bytes;
    if (!pdf.isEmpty()) {
        bytes.emplace(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    }
    saveOrSay(path, bytes);
}

// The preview and the print dialog come with the print system, which is
// loaded at their first use; without it they say why and show nothing.
void SheetWindow::previewSheet() {
    if (const QString reason = printer_->Ready(); !reason.isEmpty()) {
        dialogs_->Message(reason, caption);
        return;
    }
    printer_->PreviewImage(view_->sheetImage(), printOffset, printOffset, this);
}

void SheetWindow::choosePrinter() {
    if (const QString reason = printer_->Ready(); !reason.isEmpty()) {
        dialogs_->Message(reason, caption);
        return;
    }
    if (const auto chosen = dialogs_->ChoosePrinter(printer_->CurrentSetup())) {
        printer_->ChooseSetup(*chosen);
    }
}

void SheetWindow::quit() {
    QCoreApplication::quit();
}

// ---- Recovery

void SheetWindow::start(const QStringList& arguments) {
    startRecovery(platform::CommandLineFile(arguments).isEmpty());
    openCommandLine(arguments);
}

void SheetWindow::startRecovery(bool offerLeftFiles) {
    if (recovery_.Start(platform::RecoveryFolder("pressik")) && offerLeftFiles) {
        recovery_.OfferAbandoned(*dialogs_, caption, ReadExactSheetFile,
                                 [this](const SheetDigits& digits) { showSheet(digits); });
    }
}

std::string SheetWindow::recoveryText() const {
    return sheet_.IsEmpty() ? std::string() : WriteSheetFile(sheet_.sheetDigits());
}

}  // namespace pressik
