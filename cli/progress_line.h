#pragma once

#include <chrono>
#include <ostream>
#include <string>

namespace carvex {

// One line of progress on a terminal, rewritten in place ("\r") at most ten times a second and
// wiped before anything else is said on the same stream.
class ProgressLine {
  public:
    ProgressLine(std::ostream& out, bool shown) : m_out(out), m_shown(shown) {}

    void show(const std::string& text);
    void clear();

  private:
    std::ostream& m_out;
    bool m_shown;
    std::size_t m_width = 0;  // of the line now shown; 0 when none is
    std::chrono::steady_clock::time_point m_last{};
};

}  // namespace carvex
