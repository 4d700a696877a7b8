// The C library's number readers (strtod, strtof, strtold and their locale forms) in the
// WebAssembly builds (the browser game and the wasm runner), read by DecimalReader. Their
// C library's own do their arithmetic in 128-bit long doubles, which wasm emulates in
// software: that code, about 14 KB of the site's wasm, served only to read numbers.
// Every caller reaches these by name, ours and the libraries' (nlohmann's lexer, atof,
// libc++), so the linker leaves the C library's file out; all the names that file
// defines are here, or it would come back and its strtod clash with this one (the link
// would fail and say so, nothing is silently mixed).
// Limits, both the C library's own in this build: the locale is ignored (numbers are
// read as in the C locale), and a long double is read to double precision, as the
// build's printf also writes one; nothing in the program reads a long double.
// Natively the C library's readers stay, and the wasm tests compare the two (tests/wasm).
#ifdef __EMSCRIPTEN__

#include "engine/math/DecimalReader.h"

#include <cstdlib>

extern "C" {

double strtod(const char* text, char** end) {
    return engine::ReadDouble(text, end);
}

float strtof(const char* text, char** end) {
    return engine::ReadFloat(text, end);
}

long double strtold(const char* text, char** end) {
    return engine::ReadDouble(text, end);
}

double strtod_l(const char* text, char** end, struct __locale_struct*) {
    return engine::ReadDouble(text, end);
}

float strtof_l(const char* text, char** end, struct __locale_struct*) {
    return engine::ReadFloat(text, end);
}

long double strtold_l(const char* text, char** end, struct __locale_struct*) {
    return engine::ReadDouble(text, end);
}

} // extern "C"

#endif
