#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orv {

// Text forms of the numbers in a menu file.

// Parses a decimal number: optional blanks around it, an optional sign, digits
// with an optional fraction and an optional exponent. Gives nothing for any
// other text, for infinities, NaN and values beyond the range of a double.
std::optional<double> parseNumber(std::string_view text);

// Rounding towards minus infinity, and to the nearest whole number with halves
// going to the even neighbour. Both give nothing for a value that does not fit
// a signed 16-bit integer after rounding.
std::optional<int> roundDown16(double value);
std::optional<int> roundHalfEven16(double value);
double roundHalfEven(double value);

// Reads "True"/"False" in any letter case, or a number (0 is false).
std::optional<bool> parseBoolean(std::string_view text);

// Plain decimal forms without exponent and without trailing zeros; a whole
// value has no point. Single precision keeps 7 significant digits, double
// precision 15. Give nothing for infinities and NaN.
std::optional<std::string> formatSingle(float value);
std::optional<std::string> formatDouble(double value);
std::string formatInteger(long long value);
std::string formatBoolean(bool value);

} // namespace orv
