// PortableMath: the trigonometry the game computes with, one implementation for every
// target. The C libraries of the targets (glibc natively, musl in the WebAssembly build)
// round sin, cos, tan, asin, acos and atan2 differently in the last bit, and in a game
// whose physics and aim feed on them one bit grows into a different battle. These
// functions use only IEEE arithmetic (+ - * / and sqrt, each correctly rounded on every
// target) evaluated in double and rounded once to float, so they return the same bits
// everywhere and are correctly rounded for all but the rarest inputs.
//
// Depends on nothing but <cmath> (sqrt, floor, classification). Limits: Sin, Cos and Tan reduce their
// argument exactly for |x| below about 6.5e6 radians and lose accuracy (never sameness)
// beyond; non-finite inputs give what the C library gives (NaN, or atan2's signed limits).
// exp, pow and fmod are left to the library: both libraries give the same bits for them
// (tests/wasm/MathTableMain.cpp checks every function here and those on both targets).
#pragma once

namespace engine {

float Sin(float radians);
float Cos(float radians);
float Tan(float radians);
// Sin and Cos of one angle at the price of one argument reduction (a rotation needs both).
void SinCos(float radians, float& sine, float& cosine);
float Asin(float value);
float Acos(float value);
float Atan2(float y, float x);

} // namespace engine
