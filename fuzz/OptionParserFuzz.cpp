// Fuzz target: the command line parser. The input is the arguments, separated by zero
// bytes. Options either parse within their ranges or are refused with a short reason
// that quotes at most 80 bytes of the input, its control bytes escaped.
#include "FuzzCheck.h"

#include "app/common/Options.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {
// No control byte of the input reaches the terminal: each is shown as \xNN.
bool NothingReachesTheTerminalRaw(const std::string& message) {
    for (const char c : message)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

// A message quotes at most one value, of at most 80 bytes of it (an escape \xNN showing
// one byte): everything between its first and last double quote.
bool QuotesAtMost80Bytes(const std::string& message) {
    const size_t open = message.find('"');
    if (open == std::string::npos) return true;
    const size_t close = message.rfind('"');
    size_t shown = 0;
    for (size_t i = open + 1; i < close; ++i, ++shown)
        if (message[i] == '\\' && message[i + 1] == 'x' && i + 3 < close) i += 3;
    return shown <= 80;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"sinkshot"};
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (size > 0) args.push_back(current);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::string error;
    const auto options = sinkshot::ParseOptions(static_cast<int>(args.size()), argv.data(), error);
    if (!options) {
        FUZZ_CHECK(!error.empty() && error.size() < 512);
        FUZZ_CHECK(NothingReachesTheTerminalRaw(error));
        FUZZ_CHECK(QuotesAtMost80Bytes(error));
        return 0;
    }
    FUZZ_CHECK(options->Dt > sinkshot::Options::MinDt && options->Dt <= sinkshot::Options::MaxDt);
    FUZZ_CHECK(options->ScreenWidth >= 64 && options->ScreenWidth <= 16384);
    FUZZ_CHECK(options->ScreenHeight >= 64 && options->ScreenHeight <= 16384);
    FUZZ_CHECK(options->Frames >= 0);
    return 0;
}
