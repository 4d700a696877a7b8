// DecimalReader: text read as a double or a float the way strtod and strtof read it in
// the C locale: leading blanks, a sign, decimal digits with an optional point and
// exponent, hexadecimal digits ("0x1.8p3"), "inf", "infinity", "nan" and "nan(...)",
// case ignored; the result correctly rounded (to nearest, ties to even), *end set past
// the text read (to text itself when there is no number), and errno set to ERANGE on
// overflow and on a tiny inexact result, as glibc does.
//
// Why: the wasm builds read every number through it (WasmCLibraryReaders.cpp), because
// their C library's strtod does its arithmetic in 128-bit long doubles, which wasm runs
// in software: about 14 KB of code against about 3 KB here. It uses double and integer
// arithmetic only: the common short texts in one IEEE operation (exact operands, one
// rounding), the rest through exact big-integer arithmetic (BigNumber).
#pragma once

namespace engine {

double ReadDouble(const char* text, char** end);
float ReadFloat(const char* text, char** end);

} // namespace engine
