// The maths the game's results depend on, over a large table of inputs, printed as one
// hash per block of results: built natively and as WebAssembly (tools/build-wasm-runner.sh),
// and the two outputs must be equal line for line (the wasm test math_table). A line that
// differs names the function and the block of inputs where the targets part.
// Covered: the portable trigonometry (engine/math/PortableMath.h), and the library
// functions the game leaves to the C library because both give the same bits (exp, pow,
// fmod, sqrt), so that a library update that breaks that shows here first; and the
// reading of numbers from text (strtod, strtof: the wasm builds read with
// engine/math/DecimalReader in place of their C library's, natively glibc reads).
#include "engine/math/PortableMath.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int Inputs = 1 << 20;
constexpr int Block = 1 << 14;

template <class T>
uint64_t Bits(T value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    return bits;
}

// The i-th of n inputs spread evenly over [low, high], with every 7th one a float drawn
// from the bit patterns of that range instead, so tiny and huge magnitudes are there too.
float Input(int i, float low, float high) {
    if (i % 7 == 3) {
        const uint32_t pattern = static_cast<uint32_t>(i) * 2654435761u;
        float f;
        std::memcpy(&f, &pattern, sizeof f);
        if (std::isfinite(f) && f >= low && f <= high) return f;
    }
    return low + (high - low) * (static_cast<float>(i) / static_cast<float>(Inputs - 1));
}

template <class Result>
void Table(const char* name, const Result& result) {
    uint64_t hash = 1469598103934665603ull;
    for (int i = 0; i < Inputs; ++i) {
        hash = (hash ^ Bits(result(i))) * 1099511628211ull;
        if ((i + 1) % Block == 0) {
            std::printf("%s %d-%d %016llx\n", name, i + 1 - Block, i, static_cast<unsigned long long>(hash));
            hash = 1469598103934665603ull;
        }
    }
}

} // namespace

int main() {
    Table("Sin", [](int i) { return engine::Sin(Input(i, -100.0f, 100.0f)); });
    Table("Cos", [](int i) { return engine::Cos(Input(i, -100.0f, 100.0f)); });
    Table("SinCos", [](int i) {
        float s, c;
        engine::SinCos(Input(i, -100.0f, 100.0f), s, c);
        return s + c;
    });
    Table("Tan", [](int i) { return engine::Tan(Input(i, -10.0f, 10.0f)); });
    Table("Asin", [](int i) { return engine::Asin(Input(i, -1.0f, 1.0f)); });
    Table("Acos", [](int i) { return engine::Acos(Input(i, -1.0f, 1.0f)); });
    Table("Atan2", [](int i) { return engine::Atan2(Input(i, -3.0f, 3.0f), Input(static_cast<int>((int64_t{i} * 7919) % Inputs), -3.0f, 3.0f)); });
    Table("exp", [](int i) { return std::exp(Input(i, -20.0f, 20.0f)); });
    Table("pow", [](int i) { return std::pow(Input(i, 0.0f, 4.0f), Input(static_cast<int>((int64_t{i} * 7919) % Inputs), -3.0f, 3.0f)); });
    Table("fmod", [](int i) { return std::fmod(Input(i, -2000.0f, 2000.0f), 360.0f); });
    Table("sqrt", [](int i) { return std::sqrt(Input(i, 0.0f, 1000.0f)); });
    // Texts as the game writes numbers (1 to 9 digits, the dumps' floats) and with all
    // of a double's digits, over every magnitude.
    Table("strtof", [](int i) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*e", i % 9, static_cast<double>(Input(i, -1e30f, 1e30f)));
        return std::strtof(text, nullptr);
    });
    Table("strtod", [](int i) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*g", 1 + i % 17, static_cast<double>(Input(i, -1e30f, 1e30f)) / 3.0);
        return std::strtod(text, nullptr);
    });
    return 0;
}
