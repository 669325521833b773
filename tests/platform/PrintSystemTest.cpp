// The print system module: found beside the programs of a build, loaded
// once from the first file that gives it, refused when it was built for
// another version; and a printer without it prints nothing and says why.
#include "platform/PrintSystem.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "platform/Printer.h"

namespace platform {
namespace {

const QString moduleFile = QStringLiteral(NP_PRINT_MODULE);

TEST(PrintSystem, TheProgramsOfABuildFindTheModuleAndItKnowsTheDefaultPrinter) {
    PrintSystem* system = ProgramPrintSystem().Get();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(ProgramPrintSystem().Get(), system);
    const PageSetup setup = system->DefaultPageSetup();
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
        EXPECT_TRUE(setup.printerName.isEmpty());
        EXPECT_EQ(setup.layout, NoPrinterSetup().layout);
    } else {
        EXPECT_EQ(setup.printerName, printer.printerName());
        EXPECT_EQ(setup.layout.margins(), setup.layout.minimumMargins());
    }
    EXPECT_EQ(DefaultPageSetup().printerName, setup.printerName);
}

// Files that are missing, no library, or a library without the entry point
// are passed over; the first module that answers is kept for good.
TEST(PrintSystem, ALoaderTakesTheFirstFileThatGivesAPrintSystemAndTriesOnce) {
    QTemporaryDir dir;
    const QString text = dir.filePath("libkivaro-lumesta-print.so");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library\n");
    file.close();
    // A plugin of Qt's own: a library that loads, without the entry point.
    const QString otherLibrary =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqoffscreen.so";
    ASSERT_TRUE(QFile::exists(otherLibrary));
    const QStringList notModules = {dir.filePath("missing.so"), text, otherLibrary};

    PrintSystemLoader none(notModules);
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_EQ(none.Get(), nullptr);

    PrintSystemLoader found(notModules + QStringList{moduleFile});
    PrintSystem* system = found.Get();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(found.Get(), system);
    EXPECT_EQ(ProgramPrintSystem().Get(), system);  // the same module, loaded once
}

TEST(PrintSystem, TheModuleAnswersOnlyTheVersionItWasBuiltFor) {
    QLibrary module(moduleFile);
    ASSERT_TRUE(module.load()) << module.errorString().toStdString();
    const auto entry = reinterpret_cast<PrintSystemEntry>(module.resolve(printSystemEntry));
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry(printSystemVersion), nullptr);
    EXPECT_EQ(entry(printSystemVersion + 1), nullptr);
}

// Without the module a printer prints nothing and says so in the program's
// words; its paper is A4 until another setup is chosen, and nothing else
// breaks.
TEST(PrintSystem, APrinterWithoutTheModulePrintsNothingAndSaysWhy) {
    PrintSystemLoader missing({QStringLiteral("/nonexistent/libkivaro-lumesta-print.so")});
    SystemPrinter printer(QStringLiteral("Lumesta"), missing);
    EXPECT_EQ(PrintSystemMissing(), "印刷の仕組みを読み込めませんでした。");
    EXPECT_EQ(printer.Ready(), PrintSystemMissing());
    const QImage page(552, 832, QImage::Format_RGB32);
    EXPECT_EQ(printer.PrintImage(page, 2, 860, 860), PrintSystemMissing());
    EXPECT_TRUE(printer.CurrentSetup().printerName.isEmpty());
    EXPECT_EQ(printer.CurrentSetup().layout, NoPrinterSetup().layout);
    printer.PreviewImage(page, 860, 860, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    const PageSetup chosen{"Office",
                           QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                       QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter)};
    printer.ChooseSetup(chosen);
    EXPECT_EQ(printer.CurrentSetup().printerName, "Office");
    EXPECT_EQ(printer.CurrentSetup().layout, chosen.layout);
}

}  // namespace
}  // namespace platform
