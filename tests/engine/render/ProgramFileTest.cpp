// A kept shader program's file: a binary is found only under the key it was kept for,
// whole, with its own checksum.
#include "engine/render/ProgramFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::ProgramFile;

namespace {

// The keys differ in their last character only and the bodies have equal lengths, so parts of two
// files can be swapped without any size giving it away.
const std::string KeyA = "renderer\nversion\n--- vertex\nA";
const std::string KeyB = "renderer\nversion\n--- vertex\nB";
const std::string BodyA(3000, 'a');
const std::string BodyB(3000, 'b');

// `file` up to where its binary starts.
std::string Header(const std::string& file, size_t bodySize) { return file.substr(0, file.size() - bodySize); }

TEST(ProgramFileTest, AKeptBinaryIsFoundUnderItsKeyOnly) {
    const std::string a = ProgramFile::Encode(KeyA, 0x8740, BodyA);
    const auto found = ProgramFile::Decode(a, KeyA);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Format, 0x8740u);
    EXPECT_EQ(found->Bytes, BodyA);

    const std::string b = ProgramFile::Encode(KeyB, 0x8740, BodyB);
    std::string flipped = a;
    // Ten bytes from the end lies well inside the 3000-byte binary, so the header stays intact.
    flipped[flipped.size() - 10] ^= 0x01;
    std::string previousLayout = a;
    // The replacement is 19 bytes long, as is the line it replaces, so everything after it keeps
    // its place.
    previousLayout.replace(0, 19, "sinkshot-program 1\n");
    // The splice cuts right after the key, which follows the 19-byte first line and four more
    // bytes. The last row is encoded under the right key, yet an empty binary still counts as a
    // miss.
    const std::vector<std::pair<std::string, std::string>> misses = {
        {"another key", ProgramFile::Encode(KeyB, 0x8740, BodyA)},
        {"its header with the other file's binary (bodies swapped)", Header(a, BodyA.size()) + BodyB},
        {"its key with the other file's format, size, checksum and binary",
         a.substr(0, 19 + 4 + KeyA.size()) + b.substr(19 + 4 + KeyB.size())},
        {"one bit of the binary flipped", flipped},
        {"cut short", a.substr(0, a.size() - 1)},
        {"one byte too many", a + "x"},
        {"only the header", Header(a, BodyA.size())},
        {"empty", ""},
        {"the previous layout", previousLayout},
        {"an empty binary", ProgramFile::Encode(KeyA, 0x8740, "")},
    };
    for (const auto& [name, contents] : misses) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ProgramFile::Decode(contents, KeyA));
    }
    // The second file decodes under its own key, so the mixed files above fail because of the
    // mixing and not because of a bad source.
    EXPECT_TRUE(ProgramFile::Decode(b, KeyB));
}

} // namespace
