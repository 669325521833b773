// pressik's window "Lumesta": the sheet view under a menu bar. It owns the
// sheet (print_sheet/Sheet.h), changes it for the view's presses, popup
// choices and keys, and has the view draw what changed; and it does what goes
// beyond the sheet on screen: the sheet file, printing, the caption, pastes
// and dropped files, and the recovery file.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Appearance.h"
#include "platform/Dialogs.h"
#include "platform/NewPuzzles.h"
#include "platform/Printer.h"
#include "platform/Recovery.h"
#include "print_sheet/Sheet.h"
#include "puzzle_files/DigitGrid.h"

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;

namespace pressik {

class SheetView;

class SheetWindow : public QMainWindow {
    Q_OBJECT

  public:
    // dialogs answers every dialog of the window and printer prints; without
    // them the desktop's own dialogs and default printer are used. Those given
    // must outlive the window.
    explicit SheetWindow(platform::Dialogs* dialogs = nullptr, platform::Printer* printer = nullptr,
                         QWidget* parent = nullptr);
    ~SheetWindow() override;

    SheetView& sheetView() { return *view_; }
    const Sheet& sheet() const { return sheet_; }
    const SheetDigits& sheetDigits() const { return sheet_.sheetDigits(); }

    // A press on sheet pixel (x, y): the right button opens the digit popup
    // there, any other does nothing.
    void pressSheet(Qt::MouseButton button, int x, int y);
    // The popup's choice: value (1 to 9, or 0 for "c", the blank tile) into
    // the grid cell of the last right press; a press outside the grids is
    // ignored.
    void writeDigitAtPopup(int value);
    // The same for the grid cell under the mouse pointer, as a typed key does.
    void writeDigitAtPointer(int value);
    // The grid cell under the mouse pointer, where the view shows it.
    std::optional<SheetPlace> gridCellAtPointer() const;
    // Fills the grid that holds the grid cell place with givens, as a pasted
    // or dropped puzzle does.
    void putPuzzle(SheetPlace cell, const puzzle_files::DigitGrid& givens);
    // Shows digits as the whole sheet, as opening a sheet file does; the
    // caption stays.
    void showSheet(const SheetDigits& digits);

    // The menu commands.
    void openSheet();
    void saveSheet();
    void printSheet();
    // The page of one printed copy, saved as a PDF file.
    void saveSheetAsPdf();
    void previewSheet();
    // The printer and paper for the rest of the run.
    void choosePrinter();
    void quit();
    void clearSheet();
    // "新しい問題で埋める(&G)": the six grids filled with new puzzles of level
    // 1 to 6, made on a worker thread; a sheet with digits is replaced only
    // when the question is answered Yes.
    void fillSheet(int level);
    // The answer page of the sheet as it stands: printed with the copies
    // prompt as "印刷(&P)..." prints, or saved as a PDF file.
    void printAnswers();
    void saveAnswersAsPdf();
    platform::PuzzleMaker& puzzleMaker() { return *puzzleMaker_; }
    // Ctrl+V with the pointer over a grid: fills it with a puzzle copied as
    // text.
    void pastePuzzleAtPointer();

    // Opens the sheet file at path as "開く(&O)..." does after its dialog.
    void openSheetFile(const QString& path);
    // Opens the file named by the program's one argument, if it has one;
    // arguments are the program's, its own name first.
    void openCommandLine(const QStringList& arguments);

    // ---- Recovery
    // Starts keeping the sheet in this run's recovery file and, when
    // offerLeftFiles, offers the sheets that runs which ended abnormally left
    // behind.
    void startRecovery(bool offerLeftFiles = true);
    // The start as main() makes it once the window shows: keeps the sheet in
    // this run's recovery file and opens the file named by the program's one
    // argument (openCommandLine). The sheets that ended runs left are offered
    // only when no file is named; otherwise they stay for a start without
    // one, so that the file never replaces a sheet just restored.
    void start(const QStringList& arguments);
    platform::RecoveryKeeper& recovery() { return recovery_; }
    // The 表示 menu's zoom and colour scheme.
    platform::AppearanceMenu& appearance() { return *appearance_; }

  protected:
    // Files dragged from a file manager: a sheet file opens wherever it is
    // dropped, a puzzle goes into the grid under the drop point.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void buildMenus();
    // The view's presses, popup choices and keys.
    void connectView();
    // Has the view draw what a change of the sheet wrote; whatever was
    // written, the recovery file is brought up to date a moment later.
    void showChange(const SheetChange& change);
    // The sheet, the bars, the menu bar and the window at the zoom; the
    // client area grows or shrinks with it.
    void applyZoom(int percent);
    void applyScheme(appearance::Scheme scheme);
    // The sheet pixel under the window point, when the viewport shows it there.
    std::optional<QPoint> sheetPixelAt(QPointF windowPoint) const;
    // Puts the puzzle of the file at path into the grid under the sheet pixel.
    void dropPuzzleFile(const QString& path, QPoint sheetPixel);
    // Saves bytes to path atomically; says so when that fails or when there
    // are no bytes to save.
    bool saveOrSay(const QString& path, std::optional<std::string_view> bytes);
    // The copies prompt, then the page with image offsetY 1/1440 inch below
    // where the sheet stands, printed that many times.
    void printCopies(const QImage& image, int offsetY);
    // The same page saved as a PDF file at a path the save dialog gives.
    void savePdf(const QImage& image, int offsetY);
    // The recovery file's text; empty while the sheet is empty.
    std::string recoveryText() const;

    std::unique_ptr<platform::Dialogs> ownDialogs_;
    std::unique_ptr<platform::Printer> ownPrinter_;
    platform::Dialogs* dialogs_;
    platform::Printer* printer_;
    Sheet sheet_;
    SheetView* view_ = nullptr;
    platform::AppearanceMenu* appearance_ = nullptr;
    std::unique_ptr<platform::ZoomedLayout> zoomedFont_;
    // The client area at 100 % of a window that a zoom cut to the screen,
    // and the size it was cut to.
    struct CutClient {
        QSize base;
        QSize cut;
    };
    std::optional<CutClient> cutClient_;
    platform::PuzzleMaker* puzzleMaker_ = nullptr;
    platform::RecoveryKeeper recovery_{[this] { return recoveryText(); }};
};

}  // namespace pressik
