#include "cli/progress_line.h"

#include "core/text/words.h"

namespace carvex {

void ProgressLine::show(const std::string& shown) {
    // The file's name may hold control characters; the line's own \r must stay the only one.
    const std::string text = EscapeControls(shown);
    const auto now = std::chrono::steady_clock::now();
    if (!m_shown || (m_width > 0 && now - m_last < std::chrono::milliseconds(100))) {
        return;
    }
    m_last = now;
    std::string line = "\r" + text;
    if (text.size() < m_width) {
        line.append(m_width - text.size(), ' ');
    }
    m_out << line << std::flush;
    m_width = text.size();
}

void ProgressLine::clear() {
    if (m_width == 0) {
        return;
    }
    m_out << "\r" << std::string(m_width, ' ') << "\r" << std::flush;
    m_width = 0;
}

}  // namespace carvex
