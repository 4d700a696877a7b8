// ProgramFile: encoding and checking a kept shader program's file.
#include "engine/render/ProgramFile.h"

namespace engine {

namespace {
// Encode writes this first and Decode requires it exactly, so changing it makes existing files
// unreadable.
constexpr std::string_view Magic = "sinkshot-program 2\n";

// FNV-1a, 64 bits: the same on every run and build, and a swapped or altered body changes it.
class Checksum {
public:
    void Add(std::string_view bytes) {
        // Reading bytes as unsigned keeps values above 127 from being sign-extended, which would
        // make the sum depend on the platform's char.
        for (unsigned char c : bytes) value = (value ^ c) * 1099511628211ull;
    }
    // Feeds the low byte first, whatever the machine's byte order.
    void Add(uint32_t number) {
        for (int i = 0; i < 4; ++i) {
            const char byte = static_cast<char>((number >> (8 * i)) & 0xFF);
            Add(std::string_view(&byte, 1));
        }
    }
    uint64_t Value() const { return value; }

private:
    uint64_t value = 14695981039346656037ull;
};

uint64_t ChecksumOf(const std::string& key, uint32_t format, std::string_view binary) {
    Checksum sum;
    // The key's length goes in first, so bytes cannot shift between the key and what follows it
    // and still feed the same sequence.
    sum.Add(static_cast<uint32_t>(key.size()));
    sum.Add(key);
    sum.Add(format);
    sum.Add(binary);
    return sum.Value();
}

void PutU32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Reads a little-endian u32 at `at`, moving past it; false past the end.
bool GetU32(std::string_view in, size_t& at, uint32_t& value) {
    // The size is tested first because the unsigned subtraction would wrap for fewer than 4 bytes.
    if (in.size() < 4 || at > in.size() - 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    at += 4;
    return true;
}
} // namespace

// Layout: magic, key length, key, format, binary length, checksum (low half, then high), binary. A
// 3-byte key puts the binary at 19 + 4 + 3 + 4 + 4 + 8 = 42.
std::string ProgramFile::Encode(const std::string& key, uint32_t format, std::string_view binary) {
    const uint64_t checksum = ChecksumOf(key, format, binary);
    std::string out(Magic);
    PutU32(out, static_cast<uint32_t>(key.size()));
    out += key;
    PutU32(out, format);
    PutU32(out, static_cast<uint32_t>(binary.size()));
    PutU32(out, static_cast<uint32_t>(checksum));
    PutU32(out, static_cast<uint32_t>(checksum >> 32));
    out += binary;
    return out;
}

std::optional<ProgramFile::Binary> ProgramFile::Decode(std::string_view contents, const std::string& key) {
    if (contents.substr(0, Magic.size()) != Magic) return std::nullopt;
    size_t at = Magic.size();
    uint32_t keySize = 0, format = 0, binarySize = 0, low = 0, high = 0;
    // The key is stored and compared in full, so a file kept for another key is refused.
    if (!GetU32(contents, at, keySize) || keySize != key.size() || keySize > contents.size() - at ||
        contents.substr(at, keySize) != key)
        return std::nullopt;
    at += keySize;
    if (!GetU32(contents, at, format) || !GetU32(contents, at, binarySize) || !GetU32(contents, at, low) ||
        !GetU32(contents, at, high))
        return std::nullopt;
    // The binary must fill the rest exactly, so a truncated file or one with extra bytes fails
    // here, before the checksum is computed.
    if (binarySize == 0 || binarySize > MaxBinaryBytes || binarySize != contents.size() - at) return std::nullopt;
    const std::string_view binary = contents.substr(at);
    if (ChecksumOf(key, format, binary) != (static_cast<uint64_t>(high) << 32 | low)) return std::nullopt;
    return Binary{format, binary};
}

} // namespace engine
