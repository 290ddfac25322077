#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace carvex {

// Text to number, the same rule wherever the program reads a number (typed fields, the data
// file, batch files), independent of the user's locale: leading white space is skipped, then
// the longest prefix of the form  sign? digits [. digits] [(e|E) sign? digits]  is taken.
// "+0.1", "5e-2", ".5" and "3." are numbers; "inf", "nan" and hexadecimal text are not.
struct NumberScan {
    double value = 0.0;
    bool found = false;      // false when the text has no numeric prefix (value is then 0)
    std::size_t length = 0;  // bytes taken, leading white space included; 0 when not found
};
NumberScan ScanNumber(std::string_view text);
double ParseNumber(std::string_view text);

// Text to integer for counts and codes: white space, an optional sign and the leading digits;
// 0 when there are none. Values beyond the int range saturate.
struct IntegerScan {
    int value = 0;
    bool found = false;
    std::size_t length = 0;  // bytes taken, leading white space included; 0 when not found
};
IntegerScan ScanInteger(std::string_view text);
int ParseInteger(std::string_view text);

// Fixed-point text with `decimals` digits after the point, padded on the left with blanks to
// `width`. The value's decimal expansion is taken to 17 significant digits and rounded half up
// (away from zero) at the last printed digit: 0.125 gives "0.13", while 2.675, stored as
// 2.67499999999999982..., gives "2.67". This is what "%4.2f" (FormatFixed(v, 2, 4)),
// "%7.2f" and "%lf" (six decimals) mean everywhere in the program's texts.
std::string FormatFixed(double value, int decimals, int width = 0);

// The same rounding of a decimal given as its digits: the value digits × 10^exponent (digits
// without sign or point), with `decimals` decimals, rounded half up at the last printed digit.
// FixedFromDigits("5555", -3, 2) is "5.56".
std::string FixedFromDigits(std::string_view digits, long long exponent, int decimals);

// A number the user typed into a field or a batch record, read strictly: blanks around it are
// allowed, but the whole text must be one finite number. A comma stands for the decimal point
// when the text has no point and one comma, between digits (58,90 is 58.9, as a desktop in
// many languages writes it).
struct TypedNumber {
    enum class Kind { kEmpty, kNumber, kNotANumber };
    Kind kind = Kind::kEmpty;
    double value = 0.0;  // 0 unless a number
};
TypedNumber ReadTypedNumber(std::string_view text);
// The typed text as ReadTypedNumber reads it: blanks around it gone, a decimal comma made a point.
std::string TypedNumberText(std::string_view text);

// A computed quantity with the fewest decimals, at least two and at most 15, whose half-up text
// shows three significant digits: 0.00064009 gives "0.000640", 0.04 "0.0400", 600 "600.00".
std::string FormatThreeSignificant(double value);

// At most `maxDecimals` decimals, rounded half up as FormatFixed does, without trailing zeros
// or a trailing point: 0.5 gives "0.5", 2 "2", 1/3 with two decimals "0.33".
std::string FormatFewestDecimals(double value, int maxDecimals);

// A quantity the user typed: two decimals when they show it exactly, else up to six with no
// trailing zeros: 12 gives "12.00", 0.05 "0.05", 0.005 "0.005", 1.23456789 "1.234568".
std::string FormatTypedQuantity(double value);

}  // namespace carvex
