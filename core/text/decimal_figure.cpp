#include "core/text/decimal_figure.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/text/number_text.h"

namespace carvex {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// a + b, both decimal digit strings of the same length.
std::string AddDigits(const std::string& a, const std::string& b) {
    std::string sum(a.size(), '0');
    int carry = 0;
    for (std::size_t i = a.size(); i > 0; --i) {
        const int digit = (a[i - 1] - '0') + (b[i - 1] - '0') + carry;
        sum[i - 1] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    return carry > 0 ? "1" + sum : sum;
}

}  // namespace

DecimalFigure::DecimalFigure(std::string digits, int places)
    : m_digits(std::move(digits)), m_places(places) {
    if (m_places > kMeanPlaces) {
        const auto cut = static_cast<std::size_t>(m_places - kMeanPlaces);
        m_digits.resize(m_digits.size() > cut ? m_digits.size() - cut : 0);
        m_places = kMeanPlaces;
    }
    if (m_places < 0) {
        m_digits.append(static_cast<std::size_t>(-m_places), '0');
        m_places = 0;
    }
    // One way to write each figure: no leading zeros, no trailing zeros after the point.
    m_digits.erase(0, std::min(m_digits.find_first_not_of('0'), m_digits.size()));
    while (m_places > 0 && !m_digits.empty() && m_digits.back() == '0') {
        m_digits.pop_back();
        --m_places;
    }
    if (m_digits.empty()) {
        m_places = 0;
    }
}

std::optional<DecimalFigure> DecimalFigure::FromTyped(std::string_view text) {
    const TypedNumber read = ReadTypedNumber(text);
    if (read.kind != TypedNumber::Kind::kNumber || read.value < 0.0) {
        return std::nullopt;
    }
    // The text is one number of the form sign? digits [. digits] [(e|E) sign? digits].
    const std::string number = TypedNumberText(text);
    std::size_t pos = number[0] == '+' || number[0] == '-' ? 1 : 0;
    std::string digits;
    long long places = 0;
    for (; pos < number.size() && IsDigit(number[pos]); ++pos) {
        digits += number[pos];
    }
    if (pos < number.size() && number[pos] == '.') {
        for (++pos; pos < number.size() && IsDigit(number[pos]); ++pos) {
            digits += number[pos];
            ++places;
        }
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) {
        return DecimalFigure();
    }
    if (pos < number.size()) {  // the exponent
        ++pos;
        const bool negative = number[pos] == '-';
        pos += number[pos] == '+' || number[pos] == '-' ? 1 : 0;
        long long exponent = 0;
        for (; pos < number.size(); ++pos) {
            exponent = std::min(exponent * 10 + (number[pos] - '0'), 1'000'000'000LL);
        }
        // A finite number with digits other than 0 has fewer than 400 digits before the point.
        places += negative ? exponent : -exponent;
    }
    // Far past kMeanPlaces every digit is cut; far before the point a finite number never lies.
    places =
        std::clamp(places, -1000LL,
                   static_cast<long long>(kMeanPlaces) + static_cast<long long>(digits.size()));
    return DecimalFigure(std::move(digits), static_cast<int>(places));
}

DecimalFigure DecimalFigure::MeanOf(const std::vector<DecimalFigure>& figures) {
    if (figures.empty()) {
        return {};
    }
    int places = 0;
    for (const DecimalFigure& figure : figures) {
        places = std::max(places, figure.m_places);
    }
    std::string sum;
    for (const DecimalFigure& figure : figures) {
        std::string digits =
            figure.m_digits + std::string(static_cast<std::size_t>(places - figure.m_places), '0');
        const std::size_t width = std::max(sum.size(), digits.size());
        sum.insert(0, width - sum.size(), '0');
        digits.insert(0, width - digits.size(), '0');
        sum = AddDigits(sum, digits);
    }
    // Long division by the count, on past the point to kMeanPlaces places.
    const auto count = static_cast<std::uint64_t>(figures.size());
    std::string quotient;
    std::uint64_t remainder = 0;
    for (const char c : sum) {
        remainder = remainder * 10 + static_cast<std::uint64_t>(c - '0');
        quotient += static_cast<char>('0' + remainder / count);
        remainder %= count;
    }
    while (remainder != 0 && places < kMeanPlaces) {
        remainder *= 10;
        quotient += static_cast<char>('0' + remainder / count);
        remainder %= count;
        ++places;
    }
    return DecimalFigure(std::move(quotient), places);
}

std::string DecimalFigure::Fixed(int decimals, int width) const {
    std::string text = FixedFromDigits(m_digits.empty() ? "0" : m_digits,
                                       -static_cast<long long>(m_places), decimals);
    if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

double DecimalFigure::value() const {
    if (m_digits.empty()) {
        return 0.0;
    }
    const std::string text = m_digits + "e-" + std::to_string(m_places);
    double result = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

}  // namespace carvex
