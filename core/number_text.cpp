/*
 * Converts numbers and flags between the text of a menu file and their values, with a point as the
 * decimal sign whatever the locale. Reading checks the shape of the text before converting it, and
 * the 16-bit functions round first and test the range last. Writing rounds to a fixed number of
 * significant digits in scientific form and then respells that without an exponent. Input that has
 * no valid result gives nothing, so the caller decides what to keep.
 */
#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orv {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// from_chars accepts "inf", "nan" and hexadecimal forms in some modes; a menu
// file only ever holds plain decimals, so the shape is checked first.
bool isPlainDecimal(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    // One digit on either side of the point is enough, so ".5" and "5." pass, while "." and "-" do
    // not.
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+'))
            ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    // Anything left over refuses the whole text, as in "12px" or "1,5".
    return i == s.size();
}

// Turns the scientific form "d.ddde±XX" that to_chars gives into plain
// decimal notation with trailing zeros removed.
std::string plainFromScientific(std::string_view sci) {
    bool negative = false;
    if (!sci.empty() && sci.front() == '-') {
        negative = true;
        sci.remove_prefix(1);
    }
    const auto ePos = sci.find('e');
    std::string mantissa(sci.substr(0, ePos));
    // atoi takes the sign and the leading zero, so "+02" gives 2.
    const int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());
    std::string digits;
    for (char c : mantissa) {
        if (c != '.')
            digits.push_back(c);
    }
    // The decimal point stands after `pointPos` digits.
    const int pointPos = 1 + exponent;
    std::string whole;
    std::string fraction;
    // With seven digits, 0.05 arrives as "5.000000e-02": pointPos is -1, and one zero goes before
    // the digits.
    if (pointPos <= 0) {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-pointPos), '0') + digits;
    } else if (static_cast<std::size_t>(pointPos) >= digits.size()) {
        // 1e10 has pointPos 11 but only seven digits, so four zeros fill it up.
        whole = digits + std::string(static_cast<std::size_t>(pointPos) - digits.size(), '0');
    } else {
        // 12.5 arrives as "1.250000e+01" and is split after two digits into "12" and "50000".
        whole = digits.substr(0, static_cast<std::size_t>(pointPos));
        fraction = digits.substr(static_cast<std::size_t>(pointPos));
    }
    // Only the fraction is trimmed, since zeros at the end of the whole part carry value.
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string out = negative ? "-" : "";
    out += whole;
    if (!fraction.empty())
        out += "." + fraction;
    return out;
}

template <typename T> std::optional<std::string> formatFloating(T value, int significantDigits) {
    if (!std::isfinite(value))
        return std::nullopt;
    // Negative zero equals 0 too and so loses its sign here.
    if (value == 0)
        return std::string("0");
    char buffer[64];
    // The precision counts the digits after the point, and one more stands before it, hence the
    // minus 1. Fifteen digits with sign, point and exponent take at most 22 characters of the
    // buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, significantDigits - 1);
    std::string out = plainFromScientific(std::string_view(buffer, result.ptr));
    return out == "-0" ? std::string("0") : out;
}

std::optional<int> fit16(double rounded) {
    // Written as a negation so that NaN, which fails both comparisons, is refused as well. The
    // test protects the cast, which is undefined for values beyond int.
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        return std::nullopt;
    return static_cast<int>(rounded);
}

} // namespace

std::optional<double> parseNumber(std::string_view text) {
    std::string_view s = trimBlanks(text);
    if (!isPlainDecimal(s))
        return std::nullopt;
    // from_chars does not accept a leading plus.
    if (s.front() == '+')
        s.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    // A text such as "1e999" has the right shape but is out of range for a double.
    if (result.ec != std::errc() || result.ptr != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double roundHalfEven(double value) {
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest > 0.5)
        return down + 1;
    if (rest < 0.5)
        return down;
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

std::optional<int> roundDown16(double value) {
    return fit16(std::floor(value));
}

std::optional<int> roundHalfEven16(double value) {
    return fit16(roundHalfEven(value));
}

std::optional<bool> parseBoolean(std::string_view text) {
    const std::string_view s = trimBlanks(text);
    // Only the text is folded, so the word passed in must be in lower case.
    auto equalsNoCase = [&](std::string_view word) {
        if (s.size() != word.size())
            return false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            char c = s[i];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i])
                return false;
        }
        return true;
    };
    if (equalsNoCase("true"))
        return true;
    if (equalsNoCase("false"))
        return false;
    // Numbers count as flags too: "-1" and "1" are true, "0" is false.
    if (const auto number = parseNumber(s))
        return *number != 0;
    return std::nullopt;
}

std::optional<std::string> formatSingle(float value) {
    // Seven digits hide the binary error of a float, so 0.1f is written as "0.1".
    return formatFloating(value, 7);
}

std::optional<std::string> formatDouble(double value) {
    return formatFloating(value, 15);
}

std::string formatInteger(long long value) {
    return std::to_string(value);
}

std::string formatBoolean(bool value) {
    return value ? "True" : "False";
}

} // namespace orv
