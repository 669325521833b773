/*
 * Drives the real sheet window through the fixture's scripted dialogs and fake printer, and checks
 * the window's opening state, how presses on the picture map to table cells, the digit popup,
 * scroll bar layout, how the copies answer becomes print jobs, and saving and opening sheet files.
 * Most input goes through Choose, which right-presses the picture and then triggers one popup
 * action by object name. Each result is read back twice: from the digit table and from the picture
 * image, which is compared with references built from the sheet and digit strip resources.
 * SheetFileCommands adds a temporary directory and raw read and write helpers for the file tests.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include "tests/sheet_window/WindowFixture.h"
#include "tests/support/WriteFaults.h"

namespace pressik::sheet_test {
namespace {

TEST_F(SheetWindowTest, StartsWithItsCaptionClientAreaAndMenus) {
    window.show();
    // Lets the newly shown window finish laying out before its sizes are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Lumesta");
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(window.centralWidget()->size(), QSize(322, 295));
    EXPECT_EQ(window.findChild<QWidget*>("viewport"), &view.viewport());
    EXPECT_EQ(window.findChild<platform::Picture*>("sheetPicture"), &view.sheetPicture());
    EXPECT_EQ(window.findChild<QScrollBar*>("horizontalScrollBar"), &view.horizontalScrollBar());
    EXPECT_EQ(window.findChild<QScrollBar*>("verticalScrollBar"), &view.verticalScrollBar());
    EXPECT_TRUE(TableIsEmpty());
    EXPECT_EQ(view.sheetPicture().image(), EmptySheet());

    QStringList bar;
    for (QAction* a : window.menuBar()->actions()) {
        bar << a->text();
    }
    EXPECT_EQ(bar, QStringList({"ファイル(&F)", "消去(&E)", "表示(&V)"}));
    QStringList file;
    for (QAction* a : window.findChild<QMenu*>("fileMenu")->actions()) {
        // Separators have no text to compare, so each is recorded as "-", which makes their
        // positions part of the expected list.
        file << (a->isSeparator() ? "-" : a->text());
    }
    EXPECT_EQ(file,
              QStringList({"開く(&O)...", "保存(&S)...", "-", "印刷(&P)...", "PDFに保存(&D)...",
                           "印刷プレビュー(&V)...", "プリンタの設定(&R)...", "-",
                           // New puzzles and the answer page after printing, 終了 last.
                           "新しい問題で埋める(&G)", "解答を印刷(&A)...", "解答をPDFに保存(&B)...",
                           "-", "終了(&X)"}));
    QStringList popup;
    for (QAction* a : Popup()->actions()) {
        popup << a->text();
    }
    EXPECT_EQ(Popup()->title(), "入力");
    EXPECT_EQ(popup, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "c"}));
}

TEST_F(SheetWindowTest, OnlyPressesStrictlyInsideAGridPlaceADigit) {
    ShowWithClientArea(600, 900);  // the whole sheet in view, so every press lands on it
    struct Case {
        int x, y;
        int row, col;  // -1: the choice is ignored
    };
    // Cells lie 28 pixels apart from an edge at 10: x = 38 gives (38 - 10) / 28 = 1, column 1, and
    // x = 291 gives column 10. The edge pixels 10, 262, 542 and 822 are refused, and so are 290
    // and 570, which lie in the gaps where column 9 and rows 9 and 19 would be.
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
        // Each case starts from an empty sheet, so a refused press can be checked against the
        // empty table and the plain sheet image.
        window.clearSheet();
        Choose(c.x, c.y, "writeDigit7");
        if (c.row < 0) {
            EXPECT_TRUE(TableIsEmpty());
            EXPECT_EQ(view.sheetPicture().image(), EmptySheet());
        } else {
            SheetDigits expected{};
            expected[c.row][c.col] = 7;
            EXPECT_EQ(window.sheetDigits(), expected);
            EXPECT_EQ(view.sheetPicture().image(), SheetWith({{c.row, c.col, 7}}));
        }
    }
}

TEST_F(SheetWindowTest, RightPressOpensThePopupAtTheMouseAndALeftPressDoesNothing) {
    ShowWithClientArea(600, 900);
    QTest::mouseClick(&view.sheetPicture(), Qt::RightButton, {}, QPoint(100, 150));
    ASSERT_TRUE(Popup()->isVisible());
    EXPECT_EQ(Popup()->pos(), view.sheetPicture().mapToGlobal(QPoint(100, 150)));
    Popup()->close();

    // A left press neither opens the menu nor moves the remembered press.
    QTest::mouseClick(&view.sheetPicture(), Qt::LeftButton, {}, QPoint(400, 400));
    EXPECT_FALSE(Popup()->isVisible());
    Action("writeDigit4")->trigger();
    SheetDigits expected{};
    expected[5][3] = 4;
    EXPECT_EQ(window.sheetDigits(), expected);
}

TEST_F(SheetWindowTest, EveryPopupItemCopiesItsOwnTileAndStoresItsValue) {
    ShowWithClientArea(600, 900);
    struct Case {
        const char* item;
        int stripY;
        int value;
    };
    // Tiles are 24 pixels high and stacked every 28 pixels in the strip, so value v sits at 28 *
    // (v - 1), and clearCell's blank tile sits at 252 = 28 * 9.
    const Case cases[] = {
        {"writeDigit1", 0, 1},   {"writeDigit2", 28, 2},  {"writeDigit3", 56, 3},
        {"writeDigit4", 84, 4},  {"writeDigit5", 112, 5}, {"writeDigit6", 140, 6},
        {"writeDigit7", 168, 7}, {"writeDigit8", 196, 8}, {"writeDigit9", 224, 9},
        {"clearCell", 252, 0},
    };
    // The press at 28 * 15 + 20 = 440 gives (440 - 10) / 28 = 15, which is column 15.
    const int row = 12, col = 15;  // a cell of the middle right grid
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const QImage tile = Strip().copy(0, c.stripY, 24, 24);
        // The handler itself, and the menu item that runs it.
        for (const bool throughMenu : {false, true}) {
            window.clearSheet();
            // Writing 5 first means every value, including 0, has to replace a digit that is
            // already there.
            Choose(28 * col + 20, 28 * row + 20, "writeDigit5");  // something to overwrite
            window.pressSheet(Qt::RightButton, 28 * col + 20, 28 * row + 20);
            if (throughMenu) {
                Action(c.item)->trigger();
            } else {
                // Calls the handler directly with the value, so the menu item and the handler must
                // give the same table and picture.
                window.writeDigitAtPopup(c.value);
            }
            Popup()->close();
            EXPECT_EQ(window.sheetDigits()[row][col], c.value);
            EXPECT_EQ(CellOf(view.sheetPicture().image(), row, col), tile);
        }
    }
}

TEST_F(SheetWindowTest, ChoicesReplaceWhateverTheCellHeld) {
    ShowWithClientArea(600, 900);
    // (300 - 10) / 28 = 10 and (580 - 10) / 28 = 20.
    const int x = 300, y = 580;  // row 20, column 10
    Choose(x, y, "clearCell");   // "c" on an empty cell: the blank tile, still 0
    EXPECT_TRUE(TableIsEmpty());
    EXPECT_EQ(CellOf(view.sheetPicture().image(), 20, 10), Tile(0));

    Choose(x, y, "writeDigit3");
    Choose(x, y, "writeDigit5");  // 5 over 3 shows only 5
    EXPECT_EQ(window.sheetDigits()[20][10], 5);
    EXPECT_EQ(view.sheetPicture().image(), SheetWith({{20, 10, 5}}));

    Choose(x, y, "clearCell");
    EXPECT_TRUE(TableIsEmpty());
    EXPECT_EQ(CellOf(view.sheetPicture().image(), 20, 10), Tile(0));
}

TEST_F(SheetWindowTest, ClearResetsCaptionPictureAndTable) {
    // Clearing before the window has ever been shown must still work and leave the plain caption.
    Action("clearSheet")->trigger();  // right after start
    EXPECT_EQ(window.windowTitle(), "Lumesta");
    EXPECT_TRUE(TableIsEmpty());

    ShowWithClientArea(600, 900);
    QTemporaryDir dir;
    const QString path = dir.filePath("a.lmp");
    dialogs.fileAnswers = {path};
    Choose(50, 50, "writeDigit9");
    window.saveSheet();
    // After a save the caption carries the path after the name, and the clear below must drop it
    // again.
    ASSERT_EQ(window.windowTitle(), "Lumesta " + path);

    Action("clearSheet")->trigger();
    EXPECT_EQ(window.windowTitle(), "Lumesta");
    EXPECT_TRUE(TableIsEmpty());
    EXPECT_EQ(view.sheetPicture().image(), EmptySheet());
}

TEST_F(SheetWindowTest, LayoutFollowsTheClientArea) {
    struct Case {
        int w, h;         // client area
        bool hBar, vBar;  // visible
        int hMax, vMax;   // bar maxima while visible
    };
    // The bars are 17 pixels thick, so the viewport is 17 pixels smaller each way, and a visible
    // bar's maximum is the sheet size minus the viewport. For 322 x 295 the viewport is 305 x 278,
    // so the maxima are 552 - 305 = 247 and 832 - 278 = 554. At 569 x 849 the viewport is exactly
    // 552 x 832, and at 568 one pixel is left to scroll.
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
        // Clamped at 0, so the 10 x 5 case expects an empty viewport rather than a negative size.
        const int w = std::max(c.w - 17, 0);
        const int h = std::max(c.h - 17, 0);
        EXPECT_EQ(view.viewport().geometry(), QRect(0, 0, w, h));
        // Bar geometry is checked even when a bar is hidden, because the layout reserves both
        // 17-pixel strips either way.
        EXPECT_EQ(view.horizontalScrollBar().geometry(), QRect(0, h, w, 17));
        EXPECT_EQ(view.verticalScrollBar().geometry(), QRect(w, 0, 17, h));
        EXPECT_EQ(view.horizontalScrollBar().isVisible(), c.hBar);
        EXPECT_EQ(view.verticalScrollBar().isVisible(), c.vBar);
        if (c.hBar) {
            EXPECT_EQ(view.horizontalScrollBar().maximum(), c.hMax);
        }
        if (c.vBar) {
            EXPECT_EQ(view.verticalScrollBar().maximum(), c.vMax);
        }
        EXPECT_EQ(view.sheetPicture().size(), QSize(552, 832));
    }
}

TEST_F(SheetWindowTest, BarsMoveTheSheetByTheirValue) {
    ShowWithClientArea(322, 295);
    QScrollBar* h = &view.horizontalScrollBar();
    QScrollBar* v = &view.verticalScrollBar();
    EXPECT_EQ(h->minimum(), 0);
    EXPECT_EQ(h->singleStep(), 10);
    EXPECT_EQ(v->pageStep(), 280);

    h->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // arrow click
    v->triggerAction(QAbstractSlider::SliderPageStepAdd);    // track click
    // The sheet is placed at the negated bar values: one single step of 10 and one page of 280.
    EXPECT_EQ(view.sheetPicture().pos(), QPoint(-10, -280));

    // A dragged thumb moves the sheet only when it is let go.
    v->setSliderDown(true);
    v->setSliderPosition(400);
    EXPECT_EQ(view.sheetPicture().pos(), QPoint(-10, -280));
    v->setSliderDown(false);
    EXPECT_EQ(view.sheetPicture().pos(), QPoint(-10, -400));

    // A larger window shrinks the ranges; sheet and bars stay in step.
    ShowWithClientArea(322, 700);
    // A client height of 700 leaves a viewport of 683, so the vertical maximum falls to 149. The
    // earlier value of 400 is clamped to 149, and the sheet follows it.
    EXPECT_EQ(v->maximum(), 832 - 683);
    EXPECT_EQ(view.sheetPicture().pos(), QPoint(-h->value(), -v->value()));
    EXPECT_EQ(v->value(), 149);
}

TEST_F(SheetWindowTest, CopiesAnswerDecidesThePrintJobs) {
    struct Case {
        QString answer;  // a null string: the box was cancelled
        int jobs;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0. Trailing text as
    // in "3部" and surrounding spaces are accepted, and "1e1" reads as 10. Negative answers,
    // 2147483648 (one past the largest 32-bit int) and non-numbers give no jobs.
    const Case cases[] = {
        {"2", 2}, {"2.5", 2},     {"3.5", 4}, {"1.4", 1}, {"0.5", 0},        {"0", 0},  {"abc", 0},
        {"", 0},  {QString(), 0}, {"3部", 3}, {" 4 ", 4}, {"2147483648", 0}, {"-3", 0}, {"1e1", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.isNull() ? std::string("(cancelled)") : c.answer.toStdString());
        // FakePrinter adds each call's copies to jobs, so the count is reset for every case.
        printer.jobs = 0;
        dialogs.shown.clear();
        dialogs.inputAnswers = {c.answer};
        window.printSheet();
        EXPECT_EQ(printer.jobs, c.jobs);
        // Even refused answers such as "abc" or "-3" show only the input box, so a bad count
        // silently prints nothing.
        ASSERT_EQ(dialogs.shown.size(), 1u);  // the input box only, no message
        EXPECT_EQ(dialogs.shown[0].text, "部数を入力してください。");
        EXPECT_EQ(dialogs.shown[0].title, "印刷部数");
        EXPECT_EQ(dialogs.lastDefaultAnswer, "1");
    }
}

TEST_F(SheetWindowTest, PrintsTheWholeSheetAsDrawnWhateverIsScrolledIntoView) {
    ShowWithClientArea(322, 295);
    // (500 - 10) / 28 = 17 and (800 - 10) / 28 = 28, so this is the last row.
    window.pressSheet(Qt::RightButton, 500, 800);
    Action("writeDigit8")->trigger();
    Popup()->close();
    // 554 is the vertical maximum at this client size, which scrolls the view to the bottom of the
    // sheet.
    view.verticalScrollBar().setValue(554);
    dialogs.inputAnswers = {"1"};
    window.printSheet();
    ASSERT_EQ(printer.calls, 1);
    EXPECT_EQ(printer.lastOffset, QPoint(860, 860));
    // The printed image must equal the full sheet rather than the scrolled view. It is converted
    // because the reference images are RGB32.
    EXPECT_EQ(printer.lastImage.convertToFormat(QImage::Format_RGB32), SheetWith({{28, 17, 8}}));
}

TEST_F(SheetWindowTest, APrintFailureIsReportedWithItsReason) {
    printer.failure = "既定のプリンターが設定されていません。";
    dialogs.inputAnswers = {"2"};
    window.printSheet();
    // The first dialog is the copies box. The second reports the reason FakePrinter returned,
    // placed after a fixed first line.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].kind, "message");
    EXPECT_EQ(dialogs.shown[1].title, "Lumesta");
    EXPECT_EQ(dialogs.shown[1].text,
              "印刷できませんでした。\n既定のプリンターが設定されていません。");
}

class SheetFileCommands : public SheetWindowTest {
  protected:
    QByteArray ReadAll(const QString& path) {
        QFile file(path);
        // EXPECT is used here because gtest's ASSERT macros need a void function. If the open
        // fails, readAll gives an empty array, so the size checks that follow also fail.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    void Write(const QString& path, const QByteArray& text) {
        QFile file(path);
        // ASSERT in this void helper returns only from the helper, so the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // QTemporaryDir removes itself and its files when the fixture is destroyed, so each test
    // starts with an empty folder.
    QTemporaryDir dir;
};

TEST_F(SheetFileCommands, SaveWritesTheTableAndOpenRedrawsIt) {
    ShowWithClientArea(600, 900);
    Choose(20, 20, "writeDigit1");
    Choose(541, 821, "writeDigit9");
    const QString path = dir.filePath("sheet.lmp");
    dialogs.fileAnswers = {path};
    window.saveSheet();
    EXPECT_EQ(window.windowTitle(), "Lumesta " + path);
    EXPECT_EQ(dialogs.shown.back().text, "問題ファイル(*.lmp)|*.lmp");
    const QByteArray text = ReadAll(path);
    // Each row is a quote, nineteen " d" pairs, a quote and CRLF: 1 + 38 + 1 + 2 = 42 bytes,
    // repeated for 29 rows.
    ASSERT_EQ(text.size(), 29 * 42);
    EXPECT_TRUE(text.startsWith("\" 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\"\r\n"));
    EXPECT_TRUE(text.endsWith("\" 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 9\"\r\n"));

    window.clearSheet();
    // This press writes cell [10][10], and the check below expects the open to reset it to 0.
    Choose(300, 300, "writeDigit2");  // replaced by the open below
    dialogs.fileAnswers = {path};
    window.openSheet();
    EXPECT_EQ(window.windowTitle(), "Lumesta " + path);
    EXPECT_EQ(window.sheetDigits()[0][0], 1);
    EXPECT_EQ(window.sheetDigits()[28][18], 9);
    EXPECT_EQ(window.sheetDigits()[10][10], 0);
    // Empty places get the blank tile's white inside, which leaves the grid lines.
    EXPECT_EQ(view.sheetPicture().image(), SheetWith({{0, 0, 1}, {28, 18, 9}}));
    EXPECT_EQ(Messages(), "");
}

TEST_F(SheetFileCommands, AGapDigitFromAFileIsDrawnAndSavedAgain) {
    QByteArray text;
    for (int r = 0; r < 29; ++r) {
        // Rows with fewer entries are allowed. Row 9 gives 6 to its fifth place, column 4, even
        // though row 9 is a gap row that presses never reach.
        text += r == 9 ? "\" 0 0 0 0 6\"\r\n" : "\" 0\"\r\n";
    }
    const QString in = dir.filePath("gap.lmp");
    Write(in, text);
    dialogs.fileAnswers = {in};
    window.openSheet();
    EXPECT_EQ(window.sheetDigits()[9][4], 6);
    EXPECT_EQ(CellOf(view.sheetPicture().image(), 9, 4), Tile(6));

    const QString out = dir.filePath("again.lmp");
    dialogs.fileAnswers = {out};
    window.saveSheet();
    // Row 9 starts at byte 9 * 42 = 378 and is written back with all nineteen entries.
    EXPECT_EQ(ReadAll(out).mid(9 * 42, 42), "\" 0 0 0 0 6 0 0 0 0 0 0 0 0 0 0 0 0 0 0\"\r\n");
}

TEST_F(SheetFileCommands, AFailedOpenChangesNothingAndSaysSo) {
    ShowWithClientArea(600, 900);
    Choose(20, 20, "writeDigit3");
    const QImage before = view.sheetPicture().image();
    const SheetDigits table = window.sheetDigits();

    const QString shortFile = dir.filePath("short.lmp");
    // The file holds 28 rows, one fewer than the 29 a sheet needs. The filled array is empty, so
    // the file holds only those rows.
    Write(shortFile, QByteArray().fill('x', 0).append(QByteArray("\" 1\"\r\n").repeated(28)));
    const QString missing = dir.filePath("missing.lmp");
    // A file that is one row short and a file that does not exist must fail in the same way,
    // leaving the table, picture and caption as they were.
    for (const QString& path : {shortFile, missing}) {
        SCOPED_TRACE(path.toStdString());
        dialogs.shown.clear();
        dialogs.fileAnswers = {path};
        window.openSheet();
        EXPECT_EQ(Messages(), "Lumesta: ファイルを開けませんでした。\n" + path + ";");
        EXPECT_EQ(window.windowTitle(), "Lumesta");
        EXPECT_EQ(window.sheetDigits(), table);
        EXPECT_EQ(view.sheetPicture().image(), before);
    }

    // A cancelled dialog: nothing at all.
    dialogs.shown.clear();
    window.openSheet();
    window.saveSheet();
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(window.windowTitle(), "Lumesta");
    EXPECT_EQ(window.sheetDigits(), table);
}

TEST_F(SheetFileCommands, AFailedSaveKeepsTheCaptionAndSaysSo) {
    const QString first = dir.filePath("first.lmp");
    dialogs.fileAnswers = {first};
    window.saveSheet();
    ASSERT_EQ(window.windowTitle(), "Lumesta " + first);

    // A folder stands where the file should go.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.lmp"));
    const QString taken = dir.filePath("taken.lmp");
    dialogs.fileAnswers = {taken};
    window.saveSheet();
    EXPECT_EQ(Messages(), "Lumesta: ファイルを保存できませんでした。\n" + taken + ";");
    EXPECT_EQ(window.windowTitle(), "Lumesta " + first);
    // Only first.lmp appears among the files, so the failed save left no partial file behind.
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
    // The old file has a single 8 at [3][4] and is laid down before the fault, so its exact bytes
    // can be compared after the failed save.
    const std::string oldBytes = WriteSheetFile(old);
    fault.WriteFile("sheet.lmp", oldBytes);
    Choose(20, 20, "writeDigit1");
    dialogs.shown.clear();
    const QString path = QString::fromStdString(fault.Path("sheet.lmp"));
    const QString again = QString::fromStdString(fault.Path("again.lmp"));
    // The lambda folds both steps into one result: first the failing save, with its message and
    // the unchanged plain caption, then, after Lift, a save to again.lmp that shows no message and
    // updates the caption.
    const bool reported = fault.Run([&] {
        dialogs.fileAnswers = {path};
        window.saveSheet();
        const bool said =
            Messages() == "Lumesta: ファイルを保存できませんでした。\n" + path + ";" &&
            window.windowTitle() == "Lumesta";
        fault.Lift();
        dialogs.shown.clear();
        dialogs.fileAnswers = {again};
        window.saveSheet();
        return said && Messages().isEmpty() && window.windowTitle() == "Lumesta " + again;
    });
    EXPECT_TRUE(reported);
    EXPECT_EQ(fault.ReadFile("sheet.lmp"), oldBytes);
    EXPECT_EQ(fault.ReadFile("again.lmp"), WriteSheetFile(window.sheetDigits()));
    // Only the two expected files are listed, so the failed write left nothing beside the old
    // sheet.
    EXPECT_EQ(fault.Listing(), "again.lmp sheet.lmp");
}

}  // namespace
}  // namespace pressik::sheet_test
