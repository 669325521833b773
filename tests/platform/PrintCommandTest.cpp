// The print system's command as the printing code runs it: a job it took, its
// refusal in its own words or without any, a command that cannot be started
// and one that does not answer are each told apart.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/Printer.h"

namespace platform {
namespace {

TEST(PrintCommand, SaysWhetherTheCommandStartedAnsweredAndTookTheJob) {
    QTemporaryDir dir;
    const QString notExecutable = dir.filePath("lp");
    QFile file(notExecutable);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    const struct {
        const char* what;
        QString program;
        QStringList arguments;
        int timeoutMs;
        QString reason;
    } cases[] = {
        {"taken", "true", {}, 30000, ""},
        {"refused in its own words",
         "sh",
         {"-c", "echo 'lp: Destination \"Queue\" is not accepting jobs.' >&2; exit 1"},
         30000,
         "lp: Destination \"Queue\" is not accepting jobs."},
        {"refused without a word",
         "false",
         {},
         30000,
         "プリンター「Queue」が印刷を受け付けませんでした。"},
        {"not installed",
         dir.filePath("missing/lp"),
         {},
         30000,
         "印刷の仕組み(lp)を起動できませんでした。"},
        {"not executable", notExecutable, {}, 30000, "印刷の仕組み(lp)を起動できませんでした。"},
        {"no answer", "sleep", {"30"}, 300, "印刷の仕組み(lp)が応答しませんでした。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RunPrintCommand(c.program, c.arguments, "Queue", c.timeoutMs).toStdString(),
                  c.reason.toStdString());
    }
}

}  // namespace
}  // namespace platform
