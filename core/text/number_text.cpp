/*
 * Reads numbers from text and writes them as fixed-point text, with rules that do not depend on
 * the user's locale. ScanNumber finds the numeric prefix and hands its digits, without the sign,
 * to std::from_chars. When that value is out of range, IsOverflow chooses infinity or zero.
 * ReadTypedNumber adds a strict whole-text check and a decimal-comma rule for typed fields. On the
 * writing side, FormatFixed takes a 17-significant-digit scientific expansion through FixedDigits
 * and rounds it half up as a digit string in FixedFromDigits; the other Format functions choose
 * how many decimals to pass to it.
 */
#include "core/text/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/text/words.h"

namespace carvex {
namespace {

// A plain ASCII range test, unaffected by locale.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipSpace(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsCBlank(text[pos])) {
        ++pos;
    }
    return pos;
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

// from_chars reports values beyond the double range without a value; the text rule gives
// infinity for those too large and zero for those too small. The sign of the decimal exponent
// of the first significant digit tells which.
bool IsOverflow(std::string_view number) {
    // The text given here has no sign; ScanNumber removes the sign before calling from_chars.
    std::size_t pos = 0;
    long long exponent = 0;
    bool seenSignificant = false;
    long long significantPosition = 0;  // power of ten of the first non-zero digit
    long long integerDigits = 0;
    // Integer part: counting starts at the first non-zero digit, so "00123" has its first
    // significant digit at power 2.
    for (; pos < number.size() && IsDigit(number[pos]); ++pos) {
        if (!seenSignificant && number[pos] != '0') {
            seenSignificant = true;
            integerDigits = 0;
        }
        if (seenSignificant) {
            ++integerDigits;
        }
    }
    if (seenSignificant) {
        significantPosition = integerDigits - 1;
    }
    // Fraction part: for "0.00012", the digit 1 sits at power -4.
    if (pos < number.size() && number[pos] == '.') {
        ++pos;
        long long place = -1;
        for (; pos < number.size() && IsDigit(number[pos]); ++pos, --place) {
            if (!seenSignificant && number[pos] != '0') {
                seenSignificant = true;
                significantPosition = place;
            }
        }
    }
    if (pos < number.size() && (number[pos] == 'e' || number[pos] == 'E')) {
        ++pos;
        bool negative = false;
        if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) {
            negative = number[pos] == '-';
            ++pos;
        }
        for (; pos < number.size() && IsDigit(number[pos]); ++pos) {
            // Digits stop accumulating once the exponent reaches 10^9, so a very long exponent
            // cannot overflow long long; a value that large is far outside the double range either
            // way.
            if (exponent < 1'000'000'000) {
                exponent = exponent * 10 + (number[pos] - '0');
            }
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    // "1e309" gives 0 + 309 > 0, which is overflow; "0.00012e-320" gives -4 - 320 < 0, which is
    // underflow. A text with no non-zero digit is never taken as overflow.
    return seenSignificant && significantPosition + exponent > 0;
}

}  // namespace

// The sign is consumed here and applied to the value at the end, so "-0" yields -0.0.
NumberScan ScanNumber(std::string_view text) {
    std::size_t pos = SkipSpace(text, 0);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t start = pos;
    std::size_t end = SkipDigits(text, pos);
    bool hasDigits = end > start;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        hasDigits = hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    // Text such as ".", "+" or "abc" has no digits and returns a default scan: not found, length
    // 0.
    if (!hasDigits) {
        return {};
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponentPos = end + 1;
        if (exponentPos < text.size() && (text[exponentPos] == '+' || text[exponentPos] == '-')) {
            ++exponentPos;
        }
        const std::size_t exponentEnd = SkipDigits(text, exponentPos);
        // An 'e' without digits after it is not part of the number: "5e+" takes only "5".
        if (exponentEnd > exponentPos) {
            end = exponentEnd;
        }
    }
    // The text from_chars sees excludes the sign, because from_chars does not accept a leading
    // '+'.
    const std::string_view number = text.substr(start, end - start);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    // A value out of range becomes infinity or zero by the rule in IsOverflow; any other error
    // leaves 0.
    if (result.ec == std::errc::result_out_of_range) {
        value = IsOverflow(number) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc()) {
        value = 0.0;
    }
    // `end` indexes the original text, so the length includes the leading blanks and the sign.
    return {negative ? -value : value, true, end};
}

// The trimmed text is kept whole; only a single qualifying comma is changed.
std::string TypedNumberText(std::string_view text) {
    std::string withPoint(TrimSpacesAndTabs(text));
    const std::size_t comma = withPoint.find(',');
    const auto isDigit = [&](std::size_t i) {
        return i < withPoint.size() && withPoint[i] >= '0' && withPoint[i] <= '9';
    };
    // "58,90" becomes "58.90"; "1,234,5", "1.2,3", ",5" and "5," are left unchanged and later fail
    // the whole-text check.
    if (comma != std::string::npos && withPoint.find('.') == std::string::npos &&
        withPoint.find(',', comma + 1) == std::string::npos && comma > 0 && isDigit(comma - 1) &&
        isDigit(comma + 1)) {
        withPoint[comma] = '.';
    }
    return withPoint;
}

TypedNumber ReadTypedNumber(std::string_view text) {
    const std::string withPoint = TypedNumberText(text);
    if (withPoint.empty()) {
        return {};
    }
    const NumberScan scan = ScanNumber(withPoint);
    // Trailing text ("58.9x" scans 4 of 5 bytes) and infinities from overflow ("1e400") both count
    // as not a number.
    if (!scan.found || scan.length != withPoint.size() || !std::isfinite(scan.value)) {
        return {TypedNumber::Kind::kNotANumber, 0.0};
    }
    return {TypedNumber::Kind::kNumber, scan.value};
}

double ParseNumber(std::string_view text) {
    return ScanNumber(text).value;
}

IntegerScan ScanInteger(std::string_view text) {
    std::size_t pos = SkipSpace(text, 0);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t end = SkipDigits(text, pos);
    if (end == pos) {
        return {};
    }
    long long magnitude = 0;
    // A negative value may reach 2147483648 so that INT_MIN is representable.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    // The loop stops once the limit is passed, so the long long cannot overflow; "3000000000"
    // saturates to INT_MAX, yet its length still covers every digit.
    for (std::size_t i = pos; i < end && magnitude <= limit; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
    }
    if (magnitude > limit) {
        magnitude = limit;
    }
    // For the negative limit, -magnitude is exactly INT_MIN, which fits in int.
    return {static_cast<int>(negative ? -magnitude : magnitude), true, end};
}

int ParseInteger(std::string_view text) {
    return ScanInteger(text).value;
}

namespace {

// |value| (finite) with `decimals` decimals, rounded half up on its decimal expansion to 17
// significant digits.
std::string FixedDigits(double value, int decimals) {
    // 17 significant digits: d.dddddddddddddddde±XX
    std::array<char, 40> buffer{};
    // Precision 16 in scientific form gives 17 significant digits; for example, 0.125 gives
    // "1.2500000000000000e-01".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      std::fabs(value), std::chars_format::scientific, 16);
    const std::string_view expansion(buffer.data(),
                                     static_cast<std::size_t>(result.ptr - buffer.data()));
    std::string digits;
    // The leading digit plus the 16 digits after the point form the digit string; the exponent is
    // lowered by 16 to place its last digit, so 0.125 becomes "12500000000000000" times 10^-17.
    digits += expansion[0];
    digits += expansion.substr(2, 16);
    // The exponent text carries a sign, such as "-01" or "+308", which ParseInteger accepts.
    const int exponent = ParseInteger(expansion.substr(expansion.find('e') + 1));
    return FixedFromDigits(digits, static_cast<long long>(exponent) - 16, decimals);
}

}  // namespace

// Negative decimals are treated as 0.
std::string FixedFromDigits(std::string_view digits, long long exponent, int decimals) {
    decimals = std::max(decimals, 0);
    // Digits at or above the last printed place; the one after it decides the rounding.
    const auto digitCount = static_cast<long long>(digits.size());
    // `kept` counts the digits at or above the last printed place: for "5555", exponent -3 and 2
    // decimals, it is 4 - 3 + 2 = 3, so "555" is kept and the rounding digit is '5'.
    const long long kept = digitCount + exponent + decimals;
    std::string scaled;  // the value times 10^decimals, as decimal digits
    char roundingDigit = '0';
    // When every digit is kept, zeros fill the places below the last given digit: "12", exponent
    // 0, 2 decimals gives "1200", that is "12.00".
    if (kept >= digitCount) {
        scaled =
            std::string(digits) + std::string(static_cast<std::size_t>(kept - digitCount), '0');
    } else if (kept >= 0) {
        scaled = digits.substr(0, static_cast<std::size_t>(kept));
        roundingDigit = digits[static_cast<std::size_t>(kept)];
    }
    // Half up on the magnitude; a run of nines carries, so "99" becomes "00" and then gets a
    // leading 1, giving "100".
    if (roundingDigit >= '5') {
        std::size_t i = scaled.size();
        for (; i > 0 && scaled[i - 1] == '9'; --i) {
            scaled[i - 1] = '0';
        }
        if (i == 0) {
            scaled.insert(scaled.begin(), '1');
        } else {
            ++scaled[i - 1];
        }
    }
    const auto fraction = static_cast<std::size_t>(decimals);
    // Zeros are padded on the left so at least one integer digit exists; for example, "1" with 2
    // decimals becomes "001", printed as "0.01".
    if (scaled.size() < fraction + 1) {
        scaled.insert(0, fraction + 1 - scaled.size(), '0');
    }
    // Leading zeros of the digits given stay out of the integer part.
    std::size_t integerStart = 0;
    // At least one integer digit is always kept.
    while (scaled.size() - integerStart > fraction + 1 && scaled[integerStart] == '0') {
        ++integerStart;
    }
    const std::size_t integerDigits = scaled.size() - fraction;
    std::string text = scaled.substr(integerStart, integerDigits - integerStart);
    if (fraction > 0) {
        text += '.';
        text.append(scaled, integerDigits, fraction);
    }
    return text;
}

std::string FormatFixed(double value, int decimals, int width) {
    decimals = std::max(decimals, 0);
    std::string text;
    // The sign comes from signbit, so -0.0, and negatives that round to zero, print as "-0.00".
    if (std::signbit(value) && !std::isnan(value)) {
        text = "-";
    }
    // NaN is printed as "nan" without a sign.
    if (std::isnan(value)) {
        text = "nan";
    } else if (std::isinf(value)) {
        text += "inf";
    } else {
        text += FixedDigits(value, decimals);
    }
    // The text is padded with blanks on the left; text already at or beyond the width is left as
    // it is.
    if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

namespace {

// Digits from the first one that is not zero to the end: "0.000640" has three.
int SignificantDigits(std::string_view text) {
    // Trailing zeros and integer digits count too: "600.00" has five.
    int count = 0;
    bool started = false;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            continue;
        }
        started = started || c != '0';
        count += started ? 1 : 0;
    }
    return count;
}

}  // namespace

std::string FormatThreeSignificant(double value) {
    constexpr int kFewest = 2;
    constexpr int kMost = 15;
    // For 0.00064009, decimals 2 to 5 give fewer than three significant digits, and 6 gives
    // "0.000640". Values of 100 or more already return at 2 decimals.
    for (int decimals = kFewest; decimals < kMost; ++decimals) {
        std::string text = FormatFixed(value, decimals);
        if (SignificantDigits(text) >= 3) {
            return text;
        }
    }
    // Only values such as 0, or values too small to show three digits in 14 decimals, reach this
    // line, and they print with 15 decimals.
    return FormatFixed(value, kMost);
}

std::string FormatFewestDecimals(double value, int maxDecimals) {
    // Zeros are stripped only after a point, so integers printed with no decimals keep their
    // zeros; "inf" and "nan" pass unchanged.
    std::string text = FormatFixed(value, maxDecimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    // A small negative such as -0.001 with 2 decimals strips from "-0.00" to "-0", which becomes
    // "0".
    return text == "-0" ? "0" : text;
}

std::string FormatTypedQuantity(double value) {
    const std::string two = FormatFixed(value, 2);
    // The exact round trip decides: 0.05 reads back from "0.05" unchanged, but 0.005 prints as
    // "0.01", so it goes on to "0.005".
    if (ParseNumber(two) == value) {
        return two;
    }
    return FormatFewestDecimals(value, 6);
}

}  // namespace carvex
