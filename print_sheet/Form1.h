// pressik's window "Lumesta": the sheet in a scrolling viewport, the popup
// menu that writes digits into grid cells, the sheet file and printing.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <memory>

#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Printer.h"
#include "print_sheet/SheetFile.h"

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
    void miExit_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildLayout();
    void BuildMenus();
    void Form_Load();
    void Form_Resize();
    // Places the viewport and the bars in the client area; clamp keeps the
    // viewport from a negative size.
    void LayoutViewport(bool clamp);
    // Copies the strip's block at stripY into the grid cell of the last right
    // press and stores value for it; a press outside the grids is ignored.
    void PlaceDigitAtClick(int stripY, std::uint8_t value);
    void RedrawSheet();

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
};

}  // namespace pressik
