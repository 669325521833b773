// The dialogs interface: an open dialog of several filters asked of dialogs
// that know only one filter.
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

const FileFilter puzzles{"問題ファイル(*.kvr)", "*.kvr"};
const FileFilter text{"テキストの問題(*.sdk *.ss *.txt)", "*.sdk *.ss *.txt"};

// Dialogs written before open dialogs took several filters.
class OneFilterDialogs : public Dialogs {
  public:
    void Message(const QString&, const QString&) override {}
    bool Ask(const QString&, const QString&) override { return false; }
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

}  // namespace
}  // namespace platform
