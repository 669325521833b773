// The dialogs interface: an open dialog of several filters asked of dialogs
// that know only one filter; the desktop's question boxes answer Enter with
// their default, and the dialogs follow the program's zoom.
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include <QSettings>
#include "platform/Appearance.h"
#include "platform/ProgramSettings.h"

namespace platform {
namespace {

const FileFilter puzzles{"問題ファイル(*.kvr)", "*.kvr"};
const FileFilter text{"テキストの問題(*.sdk *.ss *.txt)", "*.sdk *.ss *.txt"};

// Dialogs written before open dialogs took several filters.
class OneFilterDialogs : public Dialogs {
  public:
    void Message(const QString&, const QString&) override {}
    bool Ask(const QString&, const QString&, DefaultAnswer) override { return false; }
    std::optional<QString> InputText(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString OpenFileName(const FileFilter& filter) override {
        offered << filter.description + "|" + filter.pattern;
        return "/chosen.kvr";
    }
    using Dialogs::OpenFileName;
    QString SaveFileName(const FileFilter&) override { return {}; }
    std::optional<PageSetup> ChoosePrinter(const PageSetup&) override { return std::nullopt; }
    QStringList offered;
};

TEST(Dialogs, OneFilterDialogsOfferTheFirstOfSeveral) {
    OneFilterDialogs dialogs;
    Dialogs& any = dialogs;
    EXPECT_EQ(any.OpenFileName(QList<FileFilter>{puzzles, text}), "/chosen.kvr");
    EXPECT_EQ(dialogs.offered, QStringList({"問題ファイル(*.kvr)|*.kvr"}));
    EXPECT_EQ(any.OpenFileName(QList<FileFilter>{}), "");
    EXPECT_EQ(dialogs.offered.size(), 1);  // no dialog for no filter
}

// Runs answer on the modal dialog that opens, once it is up.
void WhenADialogOpens(const std::function<void(QWidget& dialog)>& answer) {
    QTimer::singleShot(0, [answer] {
        if (QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 120000)) {
            answer(*QApplication::activeModalWidget());
        }
    });
}

TEST(Dialogs, EnterAnswersAQuestionWithItsDefaultAndEscapeWithNo) {
    QWidget window;
    QtDialogs dialogs(&window);
    const struct {
        DefaultAnswer defaultAnswer;
        Qt::Key key;
        bool yes;
    } cases[] = {
        {DefaultAnswer::Yes, Qt::Key_Return, true},
        {DefaultAnswer::No, Qt::Key_Return, false},
        {DefaultAnswer::Yes, Qt::Key_Escape, false},
        {DefaultAnswer::No, Qt::Key_Escape, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key == Qt::Key_Return ? "Enter" : "Escape");
        WhenADialogOpens([&](QWidget& box) { QTest::keyClick(&box, c.key); });
        EXPECT_EQ(dialogs.Ask("置き換えますか。", "Lumesta", c.defaultAnswer), c.yes);
    }
}

// The message boxes and the input box of a window at 200 % have their fonts
// at 200 % as well; at 100 % they keep the application's.
TEST(Dialogs, TheDialogsFollowTheProgramsZoom) {
    QWidget window;
    QWidget client(&window);
    QtDialogs dialogs(&window);
    const double points = QApplication::font().pointSizeF();
    for (const int percent : {200, 100}) {
        SCOPED_TRACE(percent);
        ZoomedLayout layout(window, &client);
        layout.Apply(percent);
        ASSERT_EQ(ProgramZoom(), percent);
        double shown = 0;
        const auto read = [&](QWidget& dialog) {
            shown = dialog.font().pointSizeF();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        };
        WhenADialogOpens(read);
        dialogs.Message("保存できませんでした。", "Kivaro");
        EXPECT_DOUBLE_EQ(shown, points * percent / 100);
        WhenADialogOpens(read);
        dialogs.InputText("部数", "Lumesta", "1");
        EXPECT_DOUBLE_EQ(shown, points * percent / 100);
        layout.Apply(100);
    }
}

// Settings that an earlier pressik kept under Qt's default organisation are
// carried over once, into the program's own place.
TEST(ProgramSettings, SettingsKeptUnderTheDefaultNamesAreCarriedOverOnce) {
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QSettings earlier(QStringLiteral("Unknown Organization"), QStringLiteral("pressik"));
    earlier.setValue("view/zoom", 200);
    earlier.setValue("view/dark", true);
    earlier.sync();
    UseProgramSettings(QStringLiteral("pressik"));
    {
        QSettings settings;
        EXPECT_EQ(settings.organizationName(), "kivaro-lumesta");
        EXPECT_EQ(settings.applicationName(), "pressik");
        EXPECT_EQ(settings.value("view/zoom").toInt(), 200);
        EXPECT_TRUE(settings.value("view/dark").toBool());
        settings.setValue("view/zoom", 150);
    }
    earlier.setValue("view/zoom", 300);
    earlier.sync();
    UseProgramSettings(QStringLiteral("pressik"));
    EXPECT_EQ(QSettings().value("view/zoom").toInt(), 150);
    QSettings().clear();
    earlier.clear();
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);
}

}  // namespace
}  // namespace platform
