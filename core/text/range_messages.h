#pragma once

#include <cstddef>
#include <string_view>

#include "core/text/message.h"

// What the program says about a search range: why it cannot be searched, and what the search
// made of a range typed otherwise than it searches.
namespace carvex::messages {

// "solvent 1", "solvent 2" or "water": a searched component, by its index.
Message ComponentName(std::size_t index);
// "The STEP of water must be a number greater than 0."
Message StepNotPositive(const Message& component);
// "The INIT and END of water must be finite numbers."
Message RangeNotFinite(const Message& component);
// "The range of water gives more than 1000000 amounts; use a larger STEP."
Message TooManyAmounts(const Message& component, std::string_view maxAmounts);
// "The ranges give 8000000000 combinations, which fit so much alike that more than 200000000
// would have to be tried one by one; use a larger STEP or narrower ranges."
Message TooManyToScore(std::string_view candidates, std::string_view maxScored);
// "Water END 0.5 is below INIT 1: only 1 was searched." (`fields`: "SOLVENT 1", "Water")
Message EndBelowInit(std::string_view fields, std::string_view end, std::string_view init);
// "SOLVENT 1 END 0 with INIT 0 stands for the default range: 0 to 1 was searched."
Message EndZeroSearchesDefault(std::string_view fields, std::string_view end);
// "Water STEP 0 stands for the default step: steps of 0.05 were searched."
Message StepZeroSearchesDefault(std::string_view fields, std::string_view step);
// The same for an inert residue: "SOLVENT 1 END 0 with INIT 0 stands for the residue's default
// range: 0 to 10 % was searched." and "... steps of 0.1 % were searched."
Message ResidueEndZeroSearchesDefault(std::string_view fields, std::string_view end);
Message ResidueStepZeroSearchesDefault(std::string_view fields, std::string_view step);
// "SOLVENT 2 is the same solvent as SOLVENT 1: it was searched once, over the SOLVENT 1 range."
Message SolventChosenTwice();
// "The ranges of 3 records were searched otherwise than written; first: line 4: ..." (`first`:
// the first record's line and note, OnLine)
Message RangesSearchedOtherwise(int records, const Message& first);

}  // namespace carvex::messages
