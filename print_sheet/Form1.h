// pressik's window "Lumesta": the sheet in a scrolling viewport, the popup
// menu that writes digits into grid cells, the sheet file and printing.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <memory>

#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Printer.h"
#include "print_sheet/SheetFile.h"

class QAction;
class QMenu;
class QScrollBar;

namespace print_sheet {

class Form1 : public QMainWindow {
    Q_OBJECT

  public:
    // Uses the desktop's dialogs and default printer unless others are given;
    // those given must outlive the window.
    explicit Form1(platform::Dialogs* dialogs = nullptr, platform::Printer* printer = nullptr,
                   QWidget* parent = nullptr);
    ~Form1() override;

    const SheetDigits& sheetDigitsTable() const { return sheetDigits; }

    // The handlers, public so that tests can run a command directly.
    void Picture2_MouseDown(Qt::MouseButton button, int x, int y);
    void PlaceDigitAtClick(int stripY, std::uint8_t value);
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
    void HScroll1_Change(int value);
    void VScroll1_Change(int value);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void Form_Resize();
    void LayoutViewport(bool clamp);
    void RedrawSheet();
    void BuildMenus();

    std::unique_ptr<platform::Dialogs> ownDialogs_;
    std::unique_ptr<platform::Printer> ownPrinter_;
    platform::Dialogs* dialogs_;
    platform::Printer* printer_;

    QWidget* client_;
    QWidget* Picture1;
    platform::Picture* Picture2;
    QImage Picture3;  // the digit strip, never shown
    QScrollBar* HScroll1;
    QScrollBar* VScroll1;
    QMenu* nyu;

    SheetDigits sheetDigits{};
    std::int32_t clickX = 0;
    std::int32_t clickY = 0;
    std::int32_t sheetCol = 0;
    std::int32_t sheetRow = 0;
    std::int32_t sheetCellX = 0;
    std::int32_t sheetCellY = 0;
};

}  // namespace print_sheet
