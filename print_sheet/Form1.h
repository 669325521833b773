// pressik's window "Lumesta": the sheet in a scrolling viewport, the popup
// menu that writes digits into grid cells, the sheet file and printing.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Printer.h"
#include "platform/Recovery.h"
#include "print_sheet/SheetFile.h"
#include "print_sheet/SheetGrids.h"

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMenu;
class QScrollBar;

namespace pressik {

class Form1 : public QMainWindow {
    Q_OBJECT

  public:
    // dialogs answers every dialog of the window and printer prints; without
    // them the desktop's own dialogs and default printer are used. Those given
    // must outlive the window.
    explicit Form1(platform::Dialogs* dialogs = nullptr, platform::Printer* printer = nullptr,
                   QWidget* parent = nullptr);
    ~Form1() override;

    const SheetDigits& sheetDigits() const { return sheetDigits_; }
    // The viewport, the sheet in it, and the two scroll bars.
    QWidget& Picture1() { return *picture1_; }
    platform::Picture& Picture2() { return *picture2_; }
    QScrollBar& HScroll1() { return *hScroll1_; }
    QScrollBar& VScroll1() { return *vScroll1_; }

    // Event handlers, public so that tests can run them directly.
    void Picture2_MouseDown(Qt::MouseButton button, int x, int y);
    void HScroll1_Change(int value);
    void VScroll1_Change(int value);
    // The items of the popup menu nyu: "1" to "9" and "c".
    void mi01_Click();
    void mi02_Click();
    void mi03_Click();
    void mi04_Click();
    void mi05_Click();
    void mi06_Click();
    void mi07_Click();
    void mi08_Click();
    void mi09_Click();
    void mi00_Click();
    void miCls_Click();
    void miOpen_Click();
    void miSave_Click();
    void miPrint_Click();
    void miPdf_Click();
    void miPreview_Click();
    void miPrinter_Click();
    void miExit_Click();
    // The keys typed with the pointer over the sheet: a digit 1 to 9 (0 to
    // clear) for the grid cell under the pointer, and a paste into its grid.
    void Form_KeyDigit(std::uint8_t value);
    void Form_KeyPaste();

    // Opens the sheet file at path as "開く(&O)..." does after its dialog.
    void OpenSheetFile(const QString& path);
    // Opens the file named by the program's one argument, if it has one;
    // arguments are the program's, its own name first.
    void OpenCommandLine(const QStringList& arguments);

    // ---- Recovery
    // Starts keeping the sheet in this run's recovery file and, when
    // offerLeftFiles, offers the sheets that runs which ended abnormally left
    // behind.
    void StartRecovery(bool offerLeftFiles = true);
    // The start as main() makes it once the window shows: keeps the sheet in
    // this run's recovery file and opens the file named by the program's one
    // argument (OpenCommandLine). The sheets that ended runs left are offered
    // only when no file is named; otherwise they stay for a start without
    // one, so that the file never replaces a sheet just restored.
    void Start(const QStringList& arguments);
    platform::RecoveryKeeper& Recovery() { return recovery_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Files dragged from a file manager: a sheet file opens wherever it is
    // dropped, a puzzle goes into the grid under the drop point.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void BuildLayout();
    void BuildMenus();
    void BuildKeys();
    void Form_Load();
    void Form_Resize();
    // Places the viewport and the bars in the client area; clamp keeps the
    // viewport from a negative size.
    void LayoutViewport(bool clamp);
    // Copies the strip's block at stripY into the grid cell of the last right
    // press and stores value for it; a press outside the grids is ignored.
    void PlaceDigitAtClick(int stripY, std::uint8_t value);
    // The same for a choice at sheet pixel (x, y).
    void PlaceDigitAt(int x, int y, int stripY, std::uint8_t value);
    // Copies the digit strip's tile at stripY to (x, y) of the sheet.
    void DrawTile(int stripY, int x, int y);
    // Fills the grid whose top-left place is origin with givens and draws
    // their tiles.
    void PutPuzzle(SheetPlace origin, const puzzle_files::DigitGrid& givens);
    void RedrawSheet();
    // Shows digits as the sheet, as a file open does (the caption aside).
    void ShowSheet(const SheetDigits& digits);
    // The sheet pixel under the window point, when the viewport shows it there.
    std::optional<QPoint> SheetPointAt(QPointF windowPoint) const;
    // Puts the puzzle of the file at path into the grid under the sheet pixel.
    void DropPuzzleFile(const QString& path, QPoint sheetPoint);
    // Saves bytes to path atomically; says so when that fails or when there
    // are no bytes to save.
    bool SaveOrSay(const QString& path, std::optional<std::string_view> bytes);

    SheetDigits sheetDigits_{};
    std::unique_ptr<platform::Dialogs> ownDialogs_;
    std::unique_ptr<platform::Printer> ownPrinter_;
    platform::Dialogs* dialogs_;
    platform::Printer* printer_;
    std::int32_t clickX_ = 0;
    std::int32_t clickY_ = 0;
    std::int32_t sheetCol_ = 0;
    std::int32_t sheetRow_ = 0;
    std::int32_t sheetCellX_ = 0;
    std::int32_t sheetCellY_ = 0;

    QWidget* client_ = nullptr;
    QWidget* picture1_ = nullptr;
    platform::Picture* picture2_ = nullptr;
    QImage picture3_;  // the digit strip, never shown
    QScrollBar* hScroll1_ = nullptr;
    QScrollBar* vScroll1_ = nullptr;
    QMenu* nyu_ = nullptr;

    // ---- Recovery
    // The recovery file's text; empty while the sheet is empty.
    std::string RecoveryText() const;
    platform::RecoveryKeeper recovery_{[this] { return RecoveryText(); }};
};

}  // namespace pressik
