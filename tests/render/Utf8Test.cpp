// Decoding typed and stored text for drawing, including text damaged in storage.
#include "engine/backend/gl/Utf8.h"

#include <gtest/gtest.h>

using engine::backend::DecodeUtf8;
using engine::backend::EncodeUtf8;

TEST(Utf8, RoundTripsAndMarksDamagedBytes) {
    struct Case {
        std::string Text;
        std::vector<uint32_t> CodePoints;
    };
    const Case cases[] = {
        {"Ada", {'A', 'd', 'a'}},
        {"Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80", {'Z', 'o', 0xEB, ' ', 0x20AC, ' ', 0x1F600}},
        {"a\xFF" "b", {'a', 0xFFFD, 'b'}},          // a byte that starts nothing
        {"a\xC3" "b", {'a', 0xFFFD, 'b'}},          // a lead byte without its follower
        {"ab\xE2\x82", {'a', 'b', 0xFFFD}},         // cut off at the end
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.Text), c.CodePoints) << c.Text;
    for (uint32_t cp : {0x41u, 0xE9u, 0x20ACu, 0x1F600u}) EXPECT_EQ(DecodeUtf8(EncodeUtf8(cp)), std::vector<uint32_t>{cp});
}
