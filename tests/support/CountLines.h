// CountLines: how many lines a captured output holds, so a test can say "one warning".
#pragma once

#include <algorithm>
#include <string>

inline int CountLines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }
