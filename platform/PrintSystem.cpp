/*
 * Finds the print system module once and keeps the result. Get tries the files in order, and
 * ProgramPrintSystem builds the single loader for the program from paths around the program's
 * folder.
 */
#include "platform/PrintSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace platform {

QString PrintSystemMissing() {
    return QStringLiteral("印刷の仕組みを読み込めませんでした。");
}

PrintSystem* PrintSystemLoader::Get() {
    // The first call's result holds for the whole run. After a failed search, later calls return
    // null without searching again.
    if (tried_) {
        return system_;
    }
    tried_ = true;
    for (const QString& file : files_) {
        QLibrary module(file);
        if (!module.load()) {
            continue;
        }
        const auto entry = reinterpret_cast<PrintSystemEntry>(module.resolve(printSystemEntry));
        if (entry != nullptr) {
            system_ = entry(printSystemVersion);
        }
        if (system_ != nullptr) {
            // Loaded for the rest of the run: the QLibrary object lets go of
            // its handle without unloading.
            return system_;
        }
        // A file that lacks the entry point, or refuses the version, is unloaded before the next
        // file is tried.
        module.unload();
    }
    return nullptr;
}

PrintSystemLoader& ProgramPrintSystem() {
    static PrintSystemLoader loader = [] {
        const QString name = QStringLiteral(NP_PRINT_MODULE_FILE);
        const QDir programs(QCoreApplication::applicationDirPath());
        return PrintSystemLoader({programs.filePath(name), programs.filePath("../lib/" + name),
                                  programs.filePath(NP_PRINT_MODULE_FROM_BIN "/" + name)});
    }();
    return loader;
}

}  // namespace platform
