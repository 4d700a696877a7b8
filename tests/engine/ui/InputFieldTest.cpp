// The input field's limit: characters as it counts them, and a long text cut at once.
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>

using engine::InputField;

namespace {

// The static helpers are checked on short texts first, then SetText on a field with a limit, where
// the cut text decides both what is stored and whether the listener is called.
TEST(InputFieldTest, CharactersAreUtf8SequencesOrStrayBytesAndTheLimitKeepsTheFirst) {
    struct Case {
        const char* Name;
        std::string Text;
        size_t Characters;
        std::string FirstThree;
    };
    // In the fourth case C3 takes A9 as its one follower, so each 80 counts alone: with z that
    // makes four, and the first three end before z. In the fifth, E2 takes 9C but not a, which
    // leaves three.
    const Case cases[] = {
        {"ASCII", "abcdef", 6, "abc"},
        {"two-, three- and four-byte sequences", "\xC3\xA9\xE2\x9C\x93\xF0\x9F\x8E\xAF!", 4, "\xC3\xA9\xE2\x9C\x93\xF0\x9F\x8E\xAF"},
        {"stray continuation bytes count one each", std::string(1000, '\x80'), 1000, "\x80\x80\x80"},
        {"a lead byte takes no more than it announces", "\xC3\xA9\x80\x80z", 4, "\xC3\xA9\x80\x80"},
        {"a sequence cut short", "\xE2\x9C" "ab", 3, "\xE2\x9C" "ab"},
        {"shorter than the limit", "ab", 2, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(InputField::CharacterCount(c.Text), c.Characters);
        EXPECT_EQ(InputField::FirstCharacters(c.Text, 3), c.FirstThree);
    }
}

TEST(InputFieldTest, SetTextKeepsTheLimitsCharactersAndTellsOnlyOfAChange) {
    InputField field;
    field.CharacterLimit = 16;
    int changes = 0;
    field.AddTextChangedListener([&](const std::string&) { ++changes; });
    field.SetText(std::string(1 << 20, 'W'));
    EXPECT_EQ(field.GetText(), std::string(16, 'W'));
    // The comparison is with the cut text: 1000 W's shorten to the 16 already held, so the count
    // stays at 1.
    field.SetText(std::string(1000, 'W'));
    EXPECT_EQ(changes, 1) << "the same 16 characters are no change";
    field.SetText(std::string(1 << 20, '\x80'));
    EXPECT_EQ(field.GetText().size(), 16u) << "stray bytes count one each";
}

} // namespace
