// main() for the test programs that need a QApplication. Window tests run on
// the offscreen platform unless QT_QPA_PLATFORM says otherwise, so they need
// no display; its screen is a large one, on which every zoom of the windows
// fits. The user's state folder is a fresh temporary one, so that no
// test ever reads or writes the recovery files of the user's own runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    const QTemporaryDir state;
    if (!state.isValid()) {
        return 1;
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        // The offscreen platform's own settings, with a screen of 3840 x 2160
        // in place of its 800 x 600.
        const QString config = state.filePath(QStringLiteral("offscreen.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true,
                 "screens": [{"name": "", "x": 0, "y": 0, "width": 3840, "height": 2160,
                              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0) {
            return 1;
        }
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
    qputenv("XDG_STATE_HOME", state.path().toUtf8());
    QApplication app(argc, argv);
    // Settings go to a folder of this run, never to the user's own.
    const QTemporaryDir settings;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings::setPath(format, scope, settings.path());
        }
    }
    QApplication::setOrganizationName(QStringLiteral("kivaro-lumesta-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
