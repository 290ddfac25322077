#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace carvex {

// A non-negative figure as decimal digits: a number as the user typed it (5.555 stays 5.555, not
// the 5.55499999999999971578... a double holds), or the mean of such numbers. Printing rounds
// half up on these digits, so a figure prints as the chemist would round it by hand.
class DecimalFigure {
  public:
    // Places after the point a mean is worked out to; those beyond are cut. A cut never changes
    // a half-up rounding to fewer places, which the next digit alone decides.
    static constexpr int kMeanPlaces = 40;

    DecimalFigure() = default;  // 0

    // The number a typed text holds, read as ReadTypedNumber reads it ("5.555", " 5,555 ",
    // ".5", "5e-1", "+5"); nothing when the text is not a finite number or is negative. Digits
    // past kMeanPlaces places are cut.
    static std::optional<DecimalFigure> FromTyped(std::string_view text);
    // The mean of the figures, to kMeanPlaces places; 0 for none.
    static DecimalFigure MeanOf(const std::vector<DecimalFigure>& figures);

    // Rounded half up at `decimals` places, padded on the left with blanks to `width`: 5.555
    // gives "5.56", 56.205 "56.21".
    std::string Fixed(int decimals, int width = 0) const;
    // The double nearest to the figure, for the arithmetic.
    double value() const;

    bool operator==(const DecimalFigure&) const = default;

  private:
    DecimalFigure(std::string digits, int places);

    std::string m_digits;  // the figure × 10^m_places, without leading zeros; empty for 0
    int m_places = 0;      // digits after the point
};

}  // namespace carvex
