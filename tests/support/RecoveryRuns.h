// Runs of the programs for the recovery tests: a state folder of the test's
// own, runs that end abnormally (killed, or a process that ends without its
// normal end), and the files they leave.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/ScriptedDialogs.h"
#include "tests/support/WriteFaults.h"

namespace test_support {

// Points the user's state folder ($XDG_STATE_HOME) at a fresh temporary
// folder for the object's life and puts the old setting back afterwards.
class StateFolder {
  public:
    StateFolder();
    ~StateFolder();
    StateFolder(const StateFolder&) = delete;
    StateFolder& operator=(const StateFolder&) = delete;

    QString Path() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
    QByteArray old_;
    bool hadOld_;
};

// The names of the files in folder, sorted.
std::vector<std::string> FilesIn(const QString& folder);

// The whole content of a file ("" when it cannot be read).
std::string FileText(const QString& path);

// A run that the test kills: play runs in a forked child and may report
// lines (without line ends) to the test; once play returns, the test runs
// meanwhile (if given) while the child still lives, then kills the child
// with SIGKILL. What play starts has to outlive it (made with new): the
// child never comes back to end it normally.
struct KilledRun {
    bool killed = false;  // play returned and SIGKILL ended the child
    std::vector<std::string> reports;
};
using Report = std::function<void(const std::string&)>;
KilledRun RunUntilKilled(const std::function<void(const Report& report)>& play,
                         const std::function<void()>& meanwhile = {});

// A recovery file in folder left by a run that ended abnormally: a child
// process keeps text with the recovery keeper, dates the file secondsAgo
// back and is killed. Returns the file's path.
QString LeaveAbandonedRun(const QString& folder, const std::string& text, int secondsAgo = 0);

// Runs test once with each kind of write fault, the user's state folder in
// the fault's folder. The fault is not armed yet when test begins.
void ForEachWriteFault(const std::function<void(WriteFault& fault)>& test);

// The dialogs showed one thing: the recovery question titled title.
::testing::AssertionResult AskedOnce(const platform::ScriptedDialogs& dialogs,
                                     const QString& title);

}  // namespace test_support
