#pragma once

#include <string>

class QPlainTextEdit;

namespace carvex {

// The RESULT box shows the results with the platform's line breaks; the program keeps them with
// CR LF. These two convert on the way in and out, so a round trip changes nothing.
void ShowResults(QPlainTextEdit& box, const std::string& resultText);
// The box's text with CR LF line ends, at most 65,535 bytes (never splitting a character).
std::string ReadResults(const QPlainTextEdit& box);

}  // namespace carvex
