#include "hints/ButtonTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/Button.h"
#include "tests/support/ButtonPrinting.h"

namespace marvik {
namespace {

TEST(ButtonTexts, EveryToolButtonHasItsOwnNameAndADescription) {
    std::set<std::string> names;
    for (const Button button : toolButtons) {
        SCOPED_TRACE(button);
        const ButtonText& text = TextOf(button);
        EXPECT_EQ(text.button, button);
        EXPECT_FALSE(text.caption.empty());
        EXPECT_TRUE(text.description.ends_with("。"));
        // The two "口" and the two "*" buttons are told apart by their names.
        EXPECT_TRUE(names.insert(AccessibleName(text)).second) << AccessibleName(text);
    }
    EXPECT_EQ(names.size(), toolButtons.size());
    // The mode, snapshot and quit buttons have their captions alone.
    for (const Button other : {Button::ProblemEntry, Button::AnswerEntry, Button::KeepSnapshot,
                               Button::RestoreSnapshot, Button::Quit}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(TextOf(other).button, other);
        EXPECT_FALSE(TextOf(other).caption.empty());
        EXPECT_TRUE(TextOf(other).name.empty());
        EXPECT_TRUE(TextOf(other).description.empty());
    }
    EXPECT_EQ(AccessibleName(TextOf(Button::BoxHiddenPairs)), "口21 ボックスの隠れたペア");
    // Every button has an object name of its own.
    std::set<std::string_view> objectNames;
    for (const ButtonText& text : buttonTexts) {
        EXPECT_TRUE(objectNames.insert(text.objectName).second) << text.objectName;
    }
}

}  // namespace
}  // namespace marvik
