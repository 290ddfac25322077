#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/chemistry/element_table.h"
#include "core/text/message.h"
#include "core/text/traced_text.h"

namespace carvex {

// How the full stops of a formula were read.
struct FullStopReading {
    std::optional<Message> refusal;  // a count with two points, or a full stop read two ways
    std::optional<std::size_t> notUnderstoodAt;  // a full stop that belongs to no reading
    std::vector<Message> warnings;               // the full stop at the end, left out
    // Positions in the source of the full stops read as adduct dots, and of the one left out.
    std::vector<std::size_t> adductDots;
    std::optional<std::size_t> leftOut;
};

// A full stop is a decimal point or, as CAS and plain text write adducts, the adduct dot
// (CuSO4.5H2O, C17H19NO3.HCl.3H2O). `working` holds symbols, counts, parentheses and the adduct
// joiner '*'; its origins point into `source`, the formula as typed (characters read, blanks
// around it gone), where `typedFullStop` tells a full stop the user typed from one of an
// abbreviation's formula, which is always a decimal point.
//
// - A full stop before a formula part (a capital or a group) and after a symbol, group or count
//   cannot be a decimal point: it is the adduct dot (NaCl.H2O, C17H19NO3.HCl).
// - A full stop at the end is left out, with a warning (a sentence's full stop pasted along).
// - A count or multiplier holds one point at most: in C20H25NO3.0.5H2O the first point is the
//   adduct dot, since no one writes a count 3.0, and in C12H22O11.1.5H2O too, since CAS writes
//   whole counts before the dot; 1.2.3 at the end is refused.
// - Digits, a full stop and digits before a formula part read both ways: CuSO4.5H2O is
//   CuSO4·5H2O or CuSO4.5H2O with O4.5. Such full stops are read alike in one formula, as the
//   reports write counts or as CAS writes adducts: like a full stop of the formula that reads
//   one way only, and otherwise by what chemists write. Decimal counts are the reading when the
//   part lists its elements once each in the table's order, as the reports rebuild formulas
//   (C24.5H21ClN2O2); they are dropped when the part names an element twice (C17H19NO3.5H2O).
//   Adduct dots are dropped when a part is a bare element (C8.64H12.64Cl3.92Rh read as
//   C8·64H12...), or the count before the dot is 0 or the multiplier 0 or 05. When both
//   readings remain, or neither, the formula is refused, naming how to write each.
// Full stops read as adduct dots become '*' in `working`; the one left out is removed.
FullStopReading ReadFullStops(TracedText& working, const ElementTable& elements,
                              std::string_view source,
                              const std::function<bool(std::size_t)>& typedFullStop);

}  // namespace carvex
