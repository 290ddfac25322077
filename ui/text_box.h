#pragma once

#include <string>

class QPlainTextEdit;

namespace carvex {

// The program keeps its texts (results, edited tables) with CR LF line ends; a text box shows
// them with the platform's line breaks. These two convert on the way in and out, so a round
// trip changes nothing.
void ShowCrLfText(QPlainTextEdit& box, const std::string& text);
// The box's text with CR LF line ends, at most the results' limit of bytes (never splitting a
// character).
std::string ReadCrLfText(const QPlainTextEdit& box);

}  // namespace carvex
