#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text/message.h"

// What the program says about reading a formula: readings it may not have meant, and why a text
// cannot be read.
namespace carvex::messages {

// The formula's groups would take too long to multiply out.
Message NestedTooDeeply();
// "Pr read as the abbreviation Pr (C3H7); write [Pr] for the element."
Message AbbreviationHidesElement(std::string_view name, std::string_view formula);
// "co read as C and O; write [Co] for the element Co."
Message ReadAsTwoSymbols(std::string_view typed, std::string_view first, std::string_view second,
                         std::string_view symbol);
// "C.5 read as C0.5; write · for an adduct."
Message CountBeginsWithAPoint(std::string_view symbol, std::string_view count);
// "A count holds one point at most: \"1.2.3\"."
Message CountWithTwoPoints(std::string_view count);
// "The full stop at the end is left out."
Message FullStopAtEndLeftOut();
// "The full stop in CuSO4.5H2O can be an adduct dot or a decimal point: write CuSO4·5H2O or
// CuS(O4.5)H2O."
Message FullStopDotOrPoint(std::string_view formula, std::string_view asDot,
                           std::string_view asCount);
// "PtBu3 can be P(tBu)3 or Pt(Bu)3: write P(tBu)3 or [Pt]Bu3."
Message TwoReadings(std::string_view piece, std::string_view first, std::string_view second,
                    std::string_view writeFirst, std::string_view writeSecond);
// "C17H19NO3.HCl read as C17H19NO3*HCl."
Message ReadAs(std::string_view typed, std::string_view read);

// "A count of 0 (\"C0\") leaves out what it counts: write the formula without it."
Message ZeroCount(std::string_view place);
// "Ar in a compound reads as argon, which no weighed compound holds: write the group meant as its
// formula, or [Ar] for the element."
Message NobleGasInCompound(std::string_view symbol);
// "SIPr can be S with IPr or the saturated carbene SIPr, which the abbreviation table does not
// hold: write S(IPr) or (IPr)H2."
Message SaturatedCarbene(std::string_view piece, std::string_view name);
// "DMSO read as the abbreviation dmso (C2H6OS)."
Message ReadAsName(std::string_view typed, std::string_view name, std::string_view formula);
// "NBD can be the elements N, B and D or the abbreviation nbd (C7H8): write [N]BD or nbd."
Message ElementsOrName(std::string_view typed, const std::vector<std::string>& symbols,
                       std::string_view name, std::string_view formula,
                       std::string_view writeElements);
// "[14N] is no isotope the program knows; it reads D, [2H], [3H], ... and [34S]."
Message UnknownIsotope(std::string_view label, const std::vector<std::string>& known);
// "D read as deuterium (2H)."
Message DeuteriumRead();
// "The deuterium labels stand for 8 hydrogen atoms, and the formula holds 6."
Message MoreDeuteriumThanHydrogen(std::string_view labelled, std::string_view held);
// "The estimation cannot compare found H: C6D6 holds D, and no published convention says how
// analysers report it."
Message IsotopeNotCompared(std::string_view element, std::string_view formula,
                           const std::vector<std::string>& isotopes);
// "H counts D at its own mass (the mass fraction of the element); no published convention says
// what analysers report for it."
Message IsotopeCountedByMass(std::string_view element, const std::vector<std::string>& isotopes);

}  // namespace carvex::messages
