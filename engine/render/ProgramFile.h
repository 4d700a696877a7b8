// ProgramFile: the file that keeps one linked shader program as the driver's binary, and
// the checks that tie the binary to what it was built from.
//
// Layout: the line "sinkshot-program 2\n", then little-endian u32 fields: the key's size
// and the key itself, the driver's binary format, the binary's size, a 64-bit checksum
// (FNV-1a over the key, the format and the binary), then the binary. The key alone does
// not prove the binary is the key's: a file holding one program's key and another's body
// (two files' bodies swapped) would link and draw the wrong program, so the checksum
// covers both together. Any mismatch, a short or long file, or another layout version is
// a miss: the caller compiles and writes the file again.
//
// Pure data: no GL and no files, so it is tested without a GPU.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ProgramFile {
public:
    struct Binary {
        uint32_t Format = 0;
        std::string_view Bytes; // inside the file's contents
    };

    // Far above any program of ours; a file claiming more is not one of ours.
    static constexpr uint32_t MaxBinaryBytes = 8u << 20;

    static std::string Encode(const std::string& key, uint32_t format, std::string_view binary);
    // The binary that `contents` keeps for `key`, or nothing.
    static std::optional<Binary> Decode(std::string_view contents, const std::string& key);
};

} // namespace engine
