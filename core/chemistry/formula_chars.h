#pragma once

namespace carvex::formula_chars {

// Character classes of the formula language, ASCII only: bytes of multi-byte characters belong
// to none of them.
inline bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
inline bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
inline bool IsLetter(char c) {
    return IsUpper(c) || IsLower(c);
}
// Digits and the point make up counts and multipliers.
inline bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}
inline char ToUpper(char c) {
    return IsLower(c) ? static_cast<char>(c - 32) : c;
}
inline char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c + 32) : c;
}

}  // namespace carvex::formula_chars
