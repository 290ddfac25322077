#include "core/chemistry/formula_characters.h"

#include <cstdint>

#include "core/chemistry/formula_chars.h"

namespace carvex {
namespace {

struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 1;  // bytes; a byte that starts no valid sequence counts as one
};

// The character at `pos`; only two- and three-byte sequences are ever mapped, so longer or
// broken ones are taken a byte at a time and kept as typed.
Decoded DecodeAt(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    const auto continuation = [&](std::size_t i) {
        return i < text.size() && (byte(i) & 0xC0) == 0x80;
    };
    if (lead >= 0xC2 && lead <= 0xDF && continuation(pos + 1)) {
        return {static_cast<char32_t>(((lead & 0x1F) << 6) | (byte(pos + 1) & 0x3F)), 2};
    }
    if (lead >= 0xE0 && lead <= 0xEF && continuation(pos + 1) && continuation(pos + 2)) {
        const auto code = static_cast<char32_t>(
            ((lead & 0x0F) << 12) | ((byte(pos + 1) & 0x3F) << 6) | (byte(pos + 2) & 0x3F));
        if (code >= 0x800) {
            return {code, 3};
        }
    }
    return {lead, 1};
}

constexpr const char* kAdductDot = "\xC2\xB7";  // ·

// What a character stands for in the formula language, or nothing to keep it as typed.
// `usual` is set for the characters the reader always knew (the dots · • ∙ and blanks).
const char* Replacement(char32_t c, bool& usual, char (&single)[2]) {
    usual = false;
    const auto one = [&](char ascii) {
        single[0] = ascii;
        single[1] = '\0';
        return single;
    };
    if (c >= 0x2080 && c <= 0x2089) {  // ₀ to ₉
        return one(static_cast<char>('0' + (c - 0x2080)));
    }
    if (c >= 0xFF01 && c <= 0xFF5E) {  // full-width ASCII: letters, digits, ( ) [ ] . *
        const auto ascii = static_cast<char>(c - 0xFF01 + 0x21);
        const bool known = formula_chars::IsLetter(ascii) || formula_chars::IsNumberChar(ascii) ||
                           ascii == '(' || ascii == ')' || ascii == '[' || ascii == ']' ||
                           ascii == '*';
        return known ? one(ascii) : nullptr;
    }
    switch (c) {
        case 0x00B7:  // ·
        case 0x2022:  // •
        case 0x2219:  // ∙
            usual = true;
            return kAdductDot;
        case 0x22C5:  // ⋅ dot operator
        case 0x30FB:  // ・ katakana middle dot
        case 0xFF65:  // ･ half-width katakana middle dot
            return kAdductDot;
        case 0x00A0:  // no-break space
        case 0x3000:  // ideographic space
            usual = true;
            return one(' ');
        case 0x00BD:
            return "0.5";
        case 0x2153:
            return "0.333333";
        case 0x2154:
            return "0.666667";
        case 0x00BC:
            return "0.25";
        case 0x00BE:
            return "0.75";
        default:
            return nullptr;
    }
}

bool IsFraction(char32_t c) {
    return c == 0x00BD || c == 0x2153 || c == 0x2154 || c == 0x00BC || c == 0x00BE;
}

}  // namespace

FormulaCharacters ReadFormulaCharacters(std::string_view typed) {
    FormulaCharacters read;
    TracedText& out = read.text;
    for (std::size_t pos = 0; pos < typed.size();) {
        const Decoded decoded = DecodeAt(typed, pos);
        bool usual = false;
        char single[2] = {};
        const char* replacement =
            decoded.length > 1 ? Replacement(decoded.codePoint, usual, single) : nullptr;
        // A fraction right after a number would run into it: H8½ must not be H80.5.
        if (replacement != nullptr && IsFraction(decoded.codePoint) && !out.text.empty() &&
            formula_chars::IsNumberChar(out.text.back())) {
            replacement = nullptr;
        }
        if (replacement == nullptr) {
            for (std::size_t k = 0; k < decoded.length; ++k) {
                out.append(typed[pos + k], pos);
            }
        } else {
            out.append(std::string_view(replacement), pos);
            read.mapped = read.mapped || !usual;
        }
        pos += decoded.length;
    }
    return read;
}

}  // namespace carvex
