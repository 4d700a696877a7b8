// Fuzz target: the command line parser. The input is the arguments, separated by zero
// bytes. Options either parse within their ranges or are refused with a short reason.
#include "FuzzCheck.h"

#include "app/common/Options.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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
        return 0;
    }
    FUZZ_CHECK(options->Dt > sinkshot::Options::MinDt && options->Dt <= sinkshot::Options::MaxDt);
    FUZZ_CHECK(options->ScreenWidth >= 64 && options->ScreenWidth <= 16384);
    FUZZ_CHECK(options->ScreenHeight >= 64 && options->ScreenHeight <= 16384);
    FUZZ_CHECK(options->Frames >= 0);
    return 0;
}
