// main() for the test programs that need a QApplication. Window tests run on
// the offscreen platform unless QT_QPA_PLATFORM says otherwise, so they need
// no display. The user's state folder is a fresh temporary one, so that no
// test ever reads or writes the recovery files of the user's own runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QTemporaryDir state;
    if (!state.isValid()) {
        return 1;
    }
    qputenv("XDG_STATE_HOME", state.path().toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
