#include "print_sheet/Form1.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <algorithm>
#include <optional>

#include "platform/TextFiles.h"
#include "print_sheet/Copies.h"

// Resources of a static library have to be registered by name, outside any
// namespace.
static void InitPressikResources() {
    Q_INIT_RESOURCE(pressik);
}

namespace print_sheet {

namespace {

const QString kCaption = QStringLiteral("Lumesta");
const platform::FileFilter kSheetFilter{QStringLiteral("問題ファイル(*.lmp)"),
                                        QStringLiteral("*.lmp")};
constexpr int kSheetWidth = 552;
constexpr int kSheetHeight = 832;
constexpr int kBarThickness = 17;
constexpr int kTilePitch = 28;
constexpr int kTileBlock = 24;
// The printed sheet's top-left corner, in 1/1440 inch from the printable area's.
constexpr int kPrintOffset = 860;

// Strictly inside one of the two grid columns, and one of the three grid rows.
bool InsideGridColumns(int x) {
    return (10 < x && x < 262) || (290 < x && x < 542);
}
bool InsideGridRows(int y) {
    return (10 < y && y < 262) || (290 < y && y < 542) || (570 < y && y < 822);
}

}  // namespace

Form1::Form1(platform::Dialogs* dialogs, platform::Printer* printer, QWidget* parent)
    : QMainWindow(parent) {
    InitPressikResources();
    if (dialogs == nullptr) {
        ownDialogs_ = std::make_unique<platform::QtDialogs>(this);
        dialogs = ownDialogs_.get();
    }
    if (printer == nullptr) {
        ownPrinter_ = std::make_unique<platform::SystemPrinter>(kCaption);
        printer = ownPrinter_.get();
    }
    dialogs_ = dialogs;
    printer_ = printer;

    setObjectName("Form1");
    setWindowTitle(kCaption);

    client_ = new QWidget(this);
    setCentralWidget(client_);

    Picture1 = new QWidget(client_);
    Picture1->setObjectName("Picture1");
    Picture2 = new platform::Picture(QSize(kSheetWidth, kSheetHeight), Picture1);
    Picture2->setObjectName("Picture2");
    Picture2->SetBackground(QImage(":/pressik/sheet.png"));
    Picture3 = QImage(":/pressik/digit_strip.png");

    HScroll1 = new QScrollBar(Qt::Horizontal, client_);
    HScroll1->setObjectName("HScroll1");
    VScroll1 = new QScrollBar(Qt::Vertical, client_);
    VScroll1->setObjectName("VScroll1");
    for (QScrollBar* bar : {HScroll1, VScroll1}) {
        bar->setMinimum(0);
        bar->setSingleStep(10);
        bar->setPageStep(280);
        // The sheet moves when a dragged thumb is let go, not while it moves.
        bar->setTracking(false);
    }
    HScroll1->setFixedHeight(kBarThickness);
    VScroll1->setFixedWidth(kBarThickness);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form1::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form1::VScroll1_Change);
    connect(Picture2, &platform::Picture::MouseDown, this, &Form1::Picture2_MouseDown);

    BuildMenus();

    client_->resize(322, 295);
    resize(322, 295 + menuBar()->sizeHint().height());
    client_->installEventFilter(this);
    Form_Load();
}

Form1::~Form1() = default;

void Form1::BuildMenus() {
    QMenu* menFile = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    menFile->setObjectName("menFile");
    struct Item {
        const char* name;
        QString caption;
        void (Form1::*handler)();
    };
    const Item fileItems[] = {
        {"miOpen", QStringLiteral("開く(&O)..."), &Form1::miOpen_Click},
        {"miSave", QStringLiteral("保存(&S)..."), &Form1::miSave_Click},
        {"miLine1", {}, nullptr},
        {"miPrint", QStringLiteral("印刷(&P)..."), &Form1::miPrint_Click},
        {"miLine2", {}, nullptr},
        {"miExit", QStringLiteral("終了(&X)"), &Form1::miExit_Click},
    };
    for (const Item& item : fileItems) {
        QAction* action =
            item.handler == nullptr ? menFile->addSeparator() : menFile->addAction(item.caption);
        action->setObjectName(item.name);
        if (item.handler != nullptr) {
            connect(action, &QAction::triggered, this, item.handler);
        }
    }
    QAction* miCls = menuBar()->addAction(QStringLiteral("消去(&E)"));
    miCls->setObjectName("miCls");
    connect(miCls, &QAction::triggered, this, &Form1::miCls_Click);

    // The popup menu: "1" to "9" copy the digit's tile, "c" the blank tile.
    nyu = new QMenu(QStringLiteral("入力"), this);
    nyu->setObjectName("nyu");
    const Item popupItems[] = {
        {"mi01", QStringLiteral("1"), &Form1::mi01_Click},
        {"mi02", QStringLiteral("2"), &Form1::mi02_Click},
        {"mi03", QStringLiteral("3"), &Form1::mi03_Click},
        {"mi04", QStringLiteral("4"), &Form1::mi04_Click},
        {"mi05", QStringLiteral("5"), &Form1::mi05_Click},
        {"mi06", QStringLiteral("6"), &Form1::mi06_Click},
        {"mi07", QStringLiteral("7"), &Form1::mi07_Click},
        {"mi08", QStringLiteral("8"), &Form1::mi08_Click},
        {"mi09", QStringLiteral("9"), &Form1::mi09_Click},
        {"mi00", QStringLiteral("c"), &Form1::mi00_Click},
    };
    for (const Item& item : popupItems) {
        QAction* action = nyu->addAction(item.caption);
        action->setObjectName(item.name);
        connect(action, &QAction::triggered, this, item.handler);
    }
}

void Form1::Form_Load() {
    LayoutViewport(false);
    sheetDigits = {};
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

void Form1::LayoutViewport(bool clamp) {
    int w = client_->width() - VScroll1->width();
    int h = client_->height() - HScroll1->height();
    if (clamp) {
        w = std::max(w, 0);
        h = std::max(h, 0);
    }
    Picture1->setGeometry(0, 0, w, h);
    Picture2->move(0, 0);
    HScroll1->setGeometry(0, Picture1->height(), Picture1->width(), kBarThickness);
    VScroll1->setGeometry(Picture1->width(), 0, kBarThickness, Picture1->height());
    // The bars' values are 16-bit. A maximum below the minimum (the viewport is
    // the larger) keeps the minimum at 0 and leaves the bar at 0.
    HScroll1->setRange(0, static_cast<std::int16_t>(kSheetWidth - Picture1->width()));
    VScroll1->setRange(0, static_cast<std::int16_t>(kSheetHeight - Picture1->height()));
    VScroll1->setVisible(kSheetHeight > Picture1->height());
    HScroll1->setVisible(kSheetWidth > Picture1->width());
    // Keep the sheet where the bars say it is, so the two never disagree.
    Picture2->move(-HScroll1->value(), -VScroll1->value());
}

void Form1::HScroll1_Change(int value) {
    Picture2->move(-value, Picture2->y());
}

void Form1::VScroll1_Change(int value) {
    Picture2->move(Picture2->x(), -value);
}

void Form1::Picture2_MouseDown(Qt::MouseButton button, int x, int y) {
    if (button != Qt::RightButton) {
        return;
    }
    clickX = x;
    clickY = y;
    nyu->popup(Picture2->mapToGlobal(QPoint(x, y)));
}

void Form1::PlaceDigitAtClick(int stripY, std::uint8_t value) {
    if (!InsideGridColumns(clickX) || !InsideGridRows(clickY)) {
        return;
    }
    sheetCol = (clickX - 10) / kTilePitch;
    sheetRow = (clickY - 10) / kTilePitch;
    sheetCellX = kTilePitch * sheetCol + 10;
    sheetCellY = kTilePitch * sheetRow + 10;
    Picture2->BitBlt(Picture3, 0, stripY, kTileBlock, kTileBlock, sheetCellX, sheetCellY);
    Picture2->Refresh();
    sheetDigits[sheetRow][sheetCol] = value;
}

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
void Form1::mi00_Click() {
    PlaceDigitAtClick(252, 0);  // the blank tile
}

void Form1::miCls_Click() {
    setWindowTitle(kCaption);
    Picture2->Cls();
    sheetDigits = {};
}

void Form1::RedrawSheet() {
    for (int c = 0; c < kSheetCols; ++c) {
        for (int r = 0; r < kSheetRows; ++r) {
            const int x = kTilePitch * c + 10;
            const int y = kTilePitch * r + 10;
            const int d = sheetDigits[r][c];
            if (d >= 1 && d <= 9) {
                Picture2->BitBlt(Picture3, 0, kTilePitch * (d - 1), kTileBlock, kTileBlock, x, y);
            } else {
                // The white inside of the blank tile.
                Picture2->BitBlt(Picture3, 1, 9 * kTilePitch + 1, kTileBlock, kTileBlock, x + 1,
                                 y + 1);
            }
        }
    }
}

void Form1::miSave_Click() {
    const std::string text = WriteSheetFile(sheetDigits);
    const QString path = dialogs_->SaveFileName(kSheetFilter);
    if (path.isEmpty()) {
        return;  // cancelled
    }
    if (!platform::SaveWholeFile(path, text)) {
        dialogs_->Message(QStringLiteral("ファイルを保存できませんでした。\n") + path, kCaption);
        return;
    }
    setWindowTitle(kCaption + " " + path);
}

void Form1::miOpen_Click() {
    const QString path = dialogs_->OpenFileName(kSheetFilter);
    if (path.isEmpty()) {
        return;  // cancelled
    }
    std::optional<SheetDigits> read;
    if (const auto text = platform::ReadWholeFile(path)) {
        read = ReadSheetFile(*text);
    }
    if (!read) {
        dialogs_->Message(QStringLiteral("ファイルを開けませんでした。\n") + path, kCaption);
        return;
    }
    setWindowTitle(kCaption + " " + path);
    Picture2->Cls();
    sheetDigits = *read;
    RedrawSheet();
    Picture2->Refresh();
}

void Form1::miPrint_Click() {
    const std::optional<QString> answer =
        dialogs_->InputText(QStringLiteral("部数を入力してください。"), QStringLiteral("印刷部数"),
                            QStringLiteral("1"));
    const std::int32_t copies = CopiesFromAnswer(answer.value_or(QString()).toStdString());
    if (copies < 1) {
        return;
    }
    const QString reason =
        printer_->PrintImage(Picture2->Image(), copies, kPrintOffset, kPrintOffset);
    if (!reason.isEmpty()) {
        dialogs_->Message(QStringLiteral("印刷できませんでした。\n") + reason, kCaption);
    }
}

void Form1::miExit_Click() {
    QCoreApplication::quit();
}

}  // namespace print_sheet
