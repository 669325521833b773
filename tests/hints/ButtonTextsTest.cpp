#include "hints/ButtonTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/BoardView.h"

namespace marvik {
namespace {

TEST(ButtonTexts, EveryToolButtonHasItsOwnNameAndADescription) {
    std::set<std::string> names;
    for (const int command : toolButtons) {
        SCOPED_TRACE(command);
        const ButtonText* text = FindButtonText(command);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->command, command);
        EXPECT_FALSE(text->caption.empty());
        EXPECT_TRUE(text->description.ends_with("。"));
        // The two "口" and the two "*" buttons are told apart by their names.
        EXPECT_TRUE(names.insert(AccessibleName(*text)).second) << AccessibleName(*text);
    }
    EXPECT_EQ(names.size(), buttonTexts.size());
    for (const int other : {0, 1, 4, 27, 30}) {
        EXPECT_EQ(FindButtonText(other), nullptr) << other;
    }
    EXPECT_EQ(AccessibleName(*FindButtonText(13)), "口21 ボックスの隠れたペア");
}

}  // namespace
}  // namespace marvik
