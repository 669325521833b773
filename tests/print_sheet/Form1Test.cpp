/*
 * Drives the sheet window through its handlers, menu actions, mouse presses and scroll bars, and
 * checks the digit table and the drawn sheet image it keeps. A right press stores a point and
 * opens the popup, and a popup item then writes its digit into the cell under that point and
 * copies its tile there. The fixture's scripted dialogs supply the file names and copy counts the
 * window asks for and record each box shown, and its printer records the jobs and images it gets.
 * The file tests then check save and open against real files in a temporary folder, including a
 * full disk.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include "tests/print_sheet/WindowFixture.h"
#include "tests/support/WriteFaults.h"

namespace pressik::sheet_test {
namespace {

TEST_F(Form1Test, StartsWithItsCaptionClientAreaAndMenus) {
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Lumesta");
    EXPECT_FALSE(window.windowIcon().isNull());
    // 322 by 295 is also the first layout case below, where both bars show.
    EXPECT_EQ(window.centralWidget()->size(), QSize(322, 295));
    EXPECT_EQ(window.findChild<QWidget*>("Picture1"), &window.Picture1());
    EXPECT_EQ(window.findChild<platform::Picture*>("Picture2"), &window.Picture2());
    EXPECT_EQ(window.findChild<QScrollBar*>("HScroll1"), &window.HScroll1());
    EXPECT_EQ(window.findChild<QScrollBar*>("VScroll1"), &window.VScroll1());
    EXPECT_TRUE(TableIsEmpty());
    EXPECT_EQ(window.Picture2().Image(), EmptySheet());

    QStringList bar;
    for (QAction* a : window.menuBar()->actions()) {
        bar << a->text();
    }
    EXPECT_EQ(bar, QStringList({"ファイル(&F)", "消去(&E)"}));
    QStringList file;
    for (QAction* a : window.findChild<QMenu*>("menFile")->actions()) {
        file << (a->isSeparator() ? "-" : a->text());
    }
    EXPECT_EQ(file,
              QStringList({"開く(&O)...", "保存(&S)...", "-", "印刷(&P)...", "PDFに保存(&D)...",
                           "印刷プレビュー(&V)...", "プリンタの設定(&R)...", "-", "終了(&X)"}));
    QStringList popup;
    for (QAction* a : Popup()->actions()) {
        popup << a->text();
    }
    EXPECT_EQ(Popup()->title(), "入力");
    EXPECT_EQ(popup, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "c"}));
}

// The expected cells follow from cells 28 pixels wide: the grids span 10 to 262, 290 to 542 and,
// for rows, 570 to 822, and both edges are excluded. Within the second grid the column is 10 + (x
// - 290) / 28, so x = 541 gives 10 + 251 / 28 = 18. Column 9 and rows 9 and 19 lie in the gaps
// between grids and no press reaches them.
TEST_F(Form1Test, OnlyPressesStrictlyInsideAGridPlaceADigit) {
    ShowWithClientArea(600, 900);  // the whole sheet in view, so every press lands on it
    struct Case {
        int x, y;
        int row, col;  // -1: the choice is ignored
    };
    const Case cases[] = {
        {10, 20, -1, -1},  {11, 20, 0, 0},    {38, 20, 0, 1},     {261, 20, 0, 8},
        {262, 20, -1, -1}, {290, 20, -1, -1}, {291, 20, 0, 10},   {541, 20, 0, 18},
        {542, 20, -1, -1}, {20, 10, -1, -1},  {20, 11, 0, 0},     {20, 94, 3, 0},
        {20, 261, 8, 0},   {20, 262, -1, -1}, {20, 290, -1, -1},  {20, 291, 10, 0},
        {20, 541, 18, 0},  {20, 542, -1, -1}, {20, 570, -1, -1},  {20, 571, 20, 0},
        {20, 821, 28, 0},  {20, 822, -1, -1}, {541, 821, 28, 18}, {5, 5, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "press at " << c.x << "," << c.y);
        // Clearing first leaves exactly one digit in the table, so each case can compare the whole
        // table.
        window.miCls_Click();
        Choose(c.x, c.y, "mi07");
        if (c.row < 0) {
            EXPECT_TRUE(TableIsEmpty());
            EXPECT_EQ(window.Picture2().Image(), EmptySheet());
        } else {
            SheetDigits expected{};
            expected[c.row][c.col] = 7;
            EXPECT_EQ(window.sheetDigits(), expected);
            EXPECT_EQ(window.Picture2().Image(), SheetWith({{c.row, c.col, 7}}));
        }
    }
}

TEST_F(Form1Test, RightPressOpensThePopupAtTheMouseAndALeftPressDoesNothing) {
    ShowWithClientArea(600, 900);
    QTest::mouseClick(&window.Picture2(), Qt::RightButton, {}, QPoint(100, 150));
    ASSERT_TRUE(Popup()->isVisible());
    // The popup opens at the press point mapped to screen coordinates.
    EXPECT_EQ(Popup()->pos(), window.Picture2().mapToGlobal(QPoint(100, 150)));
    Popup()->close();

    // A left press neither opens the menu nor moves the remembered press.
    QTest::mouseClick(&window.Picture2(), Qt::LeftButton, {}, QPoint(400, 400));
    EXPECT_FALSE(Popup()->isVisible());
    // The item uses the earlier right press at (100, 150): (100 - 10) / 28 = 3 gives column 3, and
    // (150 - 10) / 28 = 5 gives row 5. A left press at (400, 400) would have given row 13, column
    // 13.
    Action("mi04")->trigger();
    SheetDigits expected{};
    expected[5][3] = 4;
    EXPECT_EQ(window.sheetDigits(), expected);
}

TEST_F(Form1Test, EveryPopupItemCopiesItsOwnTileAndStoresItsValue) {
    ShowWithClientArea(600, 900);
    struct Case {
        const char* item;
        void (Form1::*handler)();
        // The popup tiles sit 28 pixels apart in the strip, and each one is 24 pixels square.
        int stripY;
        int value;
    };
    const Case cases[] = {
        {"mi01", &Form1::mi01_Click, 0, 1},   {"mi02", &Form1::mi02_Click, 28, 2},
        {"mi03", &Form1::mi03_Click, 56, 3},  {"mi04", &Form1::mi04_Click, 84, 4},
        {"mi05", &Form1::mi05_Click, 112, 5}, {"mi06", &Form1::mi06_Click, 140, 6},
        {"mi07", &Form1::mi07_Click, 168, 7}, {"mi08", &Form1::mi08_Click, 196, 8},
        {"mi09", &Form1::mi09_Click, 224, 9}, {"mi00", &Form1::mi00_Click, 252, 0},
    };
    // The press at 28 * 15 + 20 = 440 falls in the second grid at 10 + (440 - 290) / 28 = 15, and
    // 28 * 12 + 20 = 356 gives row 12 the same way.
    const int row = 12, col = 15;  // a cell of the middle right grid
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const QImage tile = Strip().copy(0, c.stripY, 24, 24);
        // The handler itself, and the menu item that runs it.
        for (const bool throughMenu : {false, true}) {
            window.miCls_Click();
            Choose(28 * col + 20, 28 * row + 20, "mi05");  // something to overwrite
            // The right press stores the point that the item then uses. It also opens the popup,
            // so the popup is closed after each pass to keep the next press from landing on an
            // open menu.
            window.Picture2_MouseDown(Qt::RightButton, 28 * col + 20, 28 * row + 20);
            if (throughMenu) {
                Action(c.item)->trigger();
            } else {
                (window.*c.handler)();
            }
            Popup()->close();
            EXPECT_EQ(window.sheetDigits()[row][col], c.value);
            EXPECT_EQ(CellOf(window.Picture2().Image(), row, col), tile);
        }
    }
}

TEST_F(Form1Test, ChoicesReplaceWhateverTheCellHeld) {
    ShowWithClientArea(600, 900);
    const int x = 300, y = 580;  // row 20, column 10
    Choose(x, y, "mi00");        // "c" on an empty cell: the blank tile, still 0
    EXPECT_TRUE(TableIsEmpty());
    EXPECT_EQ(CellOf(window.Picture2().Image(), 20, 10), Tile(0));

    Choose(x, y, "mi03");
    Choose(x, y, "mi05");  // 5 over 3 shows only 5
    EXPECT_EQ(window.sheetDigits()[20][10], 5);
    EXPECT_EQ(window.Picture2().Image(), SheetWith({{20, 10, 5}}));

    Choose(x, y, "mi00");
    EXPECT_TRUE(TableIsEmpty());
    EXPECT_EQ(CellOf(window.Picture2().Image(), 20, 10), Tile(0));
}

TEST_F(Form1Test, ClearResetsCaptionPictureAndTable) {
    // Clearing right after start, before any show or save, keeps the plain caption.
    Action("miCls")->trigger();  // right after start
    EXPECT_EQ(window.windowTitle(), "Lumesta");
    EXPECT_TRUE(TableIsEmpty());

    ShowWithClientArea(600, 900);
    QTemporaryDir dir;
    const QString path = dir.filePath("a.lmp");
    dialogs.fileAnswers = {path};
    Choose(50, 50, "mi09");
    window.miSave_Click();
    // A successful save puts the path into the caption, and the clear below must take it out
    // again.
    ASSERT_EQ(window.windowTitle(), "Lumesta " + path);

    Action("miCls")->trigger();
    EXPECT_EQ(window.windowTitle(), "Lumesta");
    EXPECT_TRUE(TableIsEmpty());
    EXPECT_EQ(window.Picture2().Image(), EmptySheet());
}

TEST_F(Form1Test, LayoutFollowsTheClientArea) {
    struct Case {
        int w, h;         // client area
        bool hBar, vBar;  // visible
        int hMax, vMax;   // bar maxima while visible
    };
    const Case cases[] = {
        {322, 295, true, true, 247, 554},
        {569, 849, false, false, 0, 0},  // the whole sheet fits exactly
        {568, 849, true, false, 1, 0},
        {700, 500, false, true, 0, 349},
        {10, 5, true, true, 552, 832},  // too small: the viewport is clamped to nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "client " << c.w << "x" << c.h);
        ShowWithClientArea(c.w, c.h);
        // Each bar is 17 pixels thick and the viewport gets the rest, clamped at zero. Its
        // geometry is the same whether or not the bars are visible.
        const int w = std::max(c.w - 17, 0);
        const int h = std::max(c.h - 17, 0);
        EXPECT_EQ(window.Picture1().geometry(), QRect(0, 0, w, h));
        EXPECT_EQ(window.HScroll1().geometry(), QRect(0, h, w, 17));
        EXPECT_EQ(window.VScroll1().geometry(), QRect(w, 0, 17, h));
        EXPECT_EQ(window.HScroll1().isVisible(), c.hBar);
        EXPECT_EQ(window.VScroll1().isVisible(), c.vBar);
        if (c.hBar) {
            EXPECT_EQ(window.HScroll1().maximum(), c.hMax);
        }
        if (c.vBar) {
            EXPECT_EQ(window.VScroll1().maximum(), c.vMax);
        }
        // The sheet keeps its full 552 by 832 size at every window size. A bar's maximum is that
        // size minus the viewport, and the bar shows only when this is positive. For example, 552
        // - (322 - 17) = 247 and 832 - (295 - 17) = 554.
        EXPECT_EQ(window.Picture2().size(), QSize(552, 832));
    }
}

TEST_F(Form1Test, BarsMoveTheSheetByTheirValue) {
    ShowWithClientArea(322, 295);
    QScrollBar* h = &window.HScroll1();
    QScrollBar* v = &window.VScroll1();
    EXPECT_EQ(h->minimum(), 0);
    EXPECT_EQ(h->singleStep(), 10);
    EXPECT_EQ(v->pageStep(), 280);

    // One arrow step moves 10 pixels, and a track click moves one page of 280 pixels.
    h->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // arrow click
    v->triggerAction(QAbstractSlider::SliderPageStepAdd);    // track click
    EXPECT_EQ(window.Picture2().pos(), QPoint(-10, -280));

    // A dragged thumb moves the sheet only when it is let go.
    v->setSliderDown(true);
    // While the thumb is held down the sheet stays where it was, and it catches up only on
    // release.
    v->setSliderPosition(400);
    EXPECT_EQ(window.Picture2().pos(), QPoint(-10, -280));
    v->setSliderDown(false);
    EXPECT_EQ(window.Picture2().pos(), QPoint(-10, -400));

    // A larger window shrinks the ranges; sheet and bars stay in step.
    ShowWithClientArea(322, 700);
    // The viewport is now 700 - 17 = 683 pixels high. The maximum shrinks to 149, and the value of
    // 400 is clamped down to it.
    EXPECT_EQ(v->maximum(), 832 - 683);
    EXPECT_EQ(window.Picture2().pos(), QPoint(-h->value(), -v->value()));
    EXPECT_EQ(v->value(), 149);
}

TEST_F(Form1Test, CopiesAnswerDecidesThePrintJobs) {
    struct Case {
        QString answer;  // a null string: the box was cancelled
        int jobs;
    };
    // From these answers, halves round to even (2.5 gives 2, 3.5 gives 4). Surrounding spaces and
    // trailing text after a number are ignored, and exponent notation is read. Anything below one
    // copy, beyond the int range, not a number, empty or cancelled prints nothing.
    const Case cases[] = {
        {"2", 2}, {"2.5", 2},     {"3.5", 4}, {"1.4", 1}, {"0.5", 0},        {"0", 0},  {"abc", 0},
        {"", 0},  {QString(), 0}, {"3部", 3}, {" 4 ", 4}, {"2147483648", 0}, {"-3", 0}, {"1e1", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.isNull() ? std::string("(cancelled)") : c.answer.toStdString());
        printer.jobs = 0;
        dialogs.shown.clear();
        dialogs.inputAnswers = {c.answer};
        window.miPrint_Click();
        EXPECT_EQ(printer.jobs, c.jobs);
        // Not even a bad or cancelled answer brings up a message, so the copies box is the only
        // one shown.
        ASSERT_EQ(dialogs.shown.size(), 1u);  // the input box only, no message
        EXPECT_EQ(dialogs.shown[0].text, "部数を入力してください。");
        EXPECT_EQ(dialogs.shown[0].title, "印刷部数");
        // The box always offers "1" as its default answer.
        EXPECT_EQ(dialogs.lastDefaultAnswer, "1");
    }
}

TEST_F(Form1Test, PrintsTheWholeSheetAsDrawnWhateverIsScrolledIntoView) {
    ShowWithClientArea(322, 295);
    // The point (500, 800) falls in the third grid of rows at row 20 + (800 - 570) / 28 = 28,
    // column 10 + (500 - 290) / 28 = 17.
    window.Picture2_MouseDown(Qt::RightButton, 500, 800);
    Action("mi08")->trigger();
    Popup()->close();
    // Scrolling to the bottom must not change what is printed: the printed image is still the
    // whole sheet with the digit placed.
    window.VScroll1().setValue(554);
    dialogs.inputAnswers = {"1"};
    window.miPrint_Click();
    ASSERT_EQ(printer.calls, 1);
    EXPECT_EQ(printer.lastOffset, QPoint(860, 860));
    EXPECT_EQ(printer.lastImage.convertToFormat(QImage::Format_RGB32), SheetWith({{28, 17, 8}}));
}

TEST_F(Form1Test, APrintFailureIsReportedWithItsReason) {
    printer.failure = "既定のプリンターが設定されていません。";
    dialogs.inputAnswers = {"2"};
    window.miPrint_Click();
    // The first box shown is the copies box, and the second is the failure message. That message
    // gives the printer's reason on a new line after a fixed sentence.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].kind, "message");
    EXPECT_EQ(dialogs.shown[1].title, "Lumesta");
    EXPECT_EQ(dialogs.shown[1].text,
              "印刷できませんでした。\n既定のプリンターが設定されていません。");
}

// Adds raw file reading and writing, and a temporary folder, for the save and open tests.
class SheetFileCommands : public Form1Test {
  protected:
    QByteArray ReadAll(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    void Write(const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTemporaryDir dir;
};

TEST_F(SheetFileCommands, SaveWritesTheTableAndOpenRedrawsIt) {
    ShowWithClientArea(600, 900);
    Choose(20, 20, "mi01");
    Choose(541, 821, "mi09");
    const QString path = dir.filePath("sheet.lmp");
    dialogs.fileAnswers = {path};
    window.miSave_Click();
    EXPECT_EQ(window.windowTitle(), "Lumesta " + path);
    // The last box shown is the save dialog, with this filter.
    EXPECT_EQ(dialogs.shown.back().text, "問題ファイル(*.lmp)|*.lmp");
    const QByteArray text = ReadAll(path);
    // Each of the 29 rows is one line: a quote, 19 fields of a space and a digit, a closing quote
    // and CRLF, so 1 + 38 + 1 + 2 = 42 bytes.
    ASSERT_EQ(text.size(), 29 * 42);
    EXPECT_TRUE(text.startsWith("\" 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\"\r\n"));
    EXPECT_TRUE(text.endsWith("\" 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 9\"\r\n"));

    window.miCls_Click();
    Choose(300, 300, "mi02");  // replaced by the open below
    dialogs.fileAnswers = {path};
    window.miOpen_Click();
    EXPECT_EQ(window.windowTitle(), "Lumesta " + path);
    EXPECT_EQ(window.sheetDigits()[0][0], 1);
    EXPECT_EQ(window.sheetDigits()[28][18], 9);
    EXPECT_EQ(window.sheetDigits()[10][10], 0);
    // Empty places get the blank tile's white inside, which leaves the grid lines.
    EXPECT_EQ(window.Picture2().Image(), SheetWith({{0, 0, 1}, {28, 18, 9}}));
    EXPECT_EQ(Messages(), "");
}

TEST_F(SheetFileCommands, AGapDigitFromAFileIsDrawnAndSavedAgain) {
    QByteArray text;
    for (int r = 0; r < 29; ++r) {
        // Only row 9 has more than one field, and its fifth one is 6. The other 28 rows hold a
        // single zero, so fields missing from a row are read as zeros.
        text += r == 9 ? "\" 0 0 0 0 6\"\r\n" : "\" 0\"\r\n";
    }
    const QString in = dir.filePath("gap.lmp");
    Write(in, text);
    dialogs.fileAnswers = {in};
    window.miOpen_Click();
    // Row 9 is a gap row that no press can reach, yet a digit read there is kept and drawn.
    EXPECT_EQ(window.sheetDigits()[9][4], 6);
    EXPECT_EQ(CellOf(window.Picture2().Image(), 9, 4), Tile(6));

    const QString out = dir.filePath("again.lmp");
    dialogs.fileAnswers = {out};
    window.miSave_Click();
    // The digit is saved back in a full 19-field line at row 9's offset.
    EXPECT_EQ(ReadAll(out).mid(9 * 42, 42), "\" 0 0 0 0 6 0 0 0 0 0 0 0 0 0 0 0 0 0 0\"\r\n");
}

TEST_F(SheetFileCommands, AFailedOpenChangesNothingAndSaysSo) {
    ShowWithClientArea(600, 900);
    Choose(20, 20, "mi03");
    const QImage before = window.Picture2().Image();
    const SheetDigits table = window.sheetDigits();

    const QString shortFile = dir.filePath("short.lmp");
    // This file has 28 lines where a sheet has 29, so the open must fail.
    Write(shortFile, QByteArray().fill('x', 0).append(QByteArray("\" 1\"\r\n").repeated(28)));
    const QString missing = dir.filePath("missing.lmp");
    for (const QString& path : {shortFile, missing}) {
        SCOPED_TRACE(path.toStdString());
        dialogs.shown.clear();
        dialogs.fileAnswers = {path};
        window.miOpen_Click();
        // A failed open shows one message with the path. The table, the image and the caption stay
        // as they were.
        EXPECT_EQ(Messages(), "Lumesta: ファイルを開けませんでした。\n" + path + ";");
        EXPECT_EQ(window.windowTitle(), "Lumesta");
        EXPECT_EQ(window.sheetDigits(), table);
        EXPECT_EQ(window.Picture2().Image(), before);
    }

    // A cancelled dialog: nothing at all.
    dialogs.shown.clear();
    // No file answers are scripted here, so both dialogs come back cancelled, and neither command
    // shows anything or changes anything.
    window.miOpen_Click();
    window.miSave_Click();
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(window.windowTitle(), "Lumesta");
    EXPECT_EQ(window.sheetDigits(), table);
}

TEST_F(SheetFileCommands, AFailedSaveKeepsTheCaptionAndSaysSo) {
    const QString first = dir.filePath("first.lmp");
    dialogs.fileAnswers = {first};
    window.miSave_Click();
    ASSERT_EQ(window.windowTitle(), "Lumesta " + first);

    // A folder stands where the file should go.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.lmp"));
    const QString taken = dir.filePath("taken.lmp");
    dialogs.fileAnswers = {taken};
    window.miSave_Click();
    // The caption keeps the last path that was saved, and the folder in the way gets no file
    // beside it.
    EXPECT_EQ(Messages(), "Lumesta: ファイルを保存できませんでした。\n" + taken + ";");
    EXPECT_EQ(window.windowTitle(), "Lumesta " + first);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"first.lmp"}));
}

// A save whose writes fail part-way (here on a full disk) keeps the old sheet
// byte for byte, leaves nothing beside it and says so; once writing works
// again, the next save succeeds. Every kind of write fault is tried on the
// save itself in the platform tests.
TEST_F(SheetFileCommands, ASaveWhoseWritesFailKeepsTheOldFileAndSaysSo) {
    test_support::WriteFault fault(test_support::WriteFault::Kind::fullDisk);
    SCOPED_TRACE(fault.Name());
    SheetDigits old{};
    old[3][4] = 8;
    // The old file holds a real sheet, so the later byte comparison shows the failed save did not
    // touch it.
    const std::string oldBytes = WriteSheetFile(old);
    fault.WriteFile("sheet.lmp", oldBytes);
    Choose(20, 20, "mi01");
    dialogs.shown.clear();
    const QString path = QString::fromStdString(fault.Path("sheet.lmp"));
    const QString again = QString::fromStdString(fault.Path("again.lmp"));
    // The failed save and the save after the fault is lifted both run under the fault. The caption
    // stays plain because nothing was saved before.
    const bool reported = fault.Run([&] {
        dialogs.fileAnswers = {path};
        window.miSave_Click();
        const bool said =
            Messages() == "Lumesta: ファイルを保存できませんでした。\n" + path + ";" &&
            window.windowTitle() == "Lumesta";
        fault.Lift();
        dialogs.shown.clear();
        dialogs.fileAnswers = {again};
        window.miSave_Click();
        return said && Messages().isEmpty() && window.windowTitle() == "Lumesta " + again;
    });
    EXPECT_TRUE(reported);
    EXPECT_EQ(fault.ReadFile("sheet.lmp"), oldBytes);
    // The second save writes the current table, with 1 at row 0, column 0, and not the old file's
    // 8.
    EXPECT_EQ(fault.ReadFile("again.lmp"), WriteSheetFile(window.sheetDigits()));
    EXPECT_EQ(fault.Listing(), "again.lmp sheet.lmp");
}

}  // namespace
}  // namespace pressik::sheet_test
