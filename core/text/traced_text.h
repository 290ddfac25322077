#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace carvex {

// A formula on its way from what was typed to what is counted: each byte with the position in
// an earlier text it came from, so that a message can quote what the user typed.
struct TracedText {
    std::string text;
    std::vector<std::size_t> origin;

    void append(char c, std::size_t from) {
        text += c;
        origin.push_back(from);
    }
    void append(std::string_view part, std::size_t from) {
        for (const char c : part) {
            append(c, from);
        }
    }
};

}  // namespace carvex
