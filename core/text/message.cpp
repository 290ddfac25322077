/*
 * Renders messages to text by filling template markers with their arguments' rendered text, and
 * compares and prints messages by their English rendering.
 */
#include "core/text/message.h"

namespace carvex {

Message Message::Verbatim(std::string text) {
    Message message;
    message.m_verbatim = std::move(text);
    return message;
}

std::string Message::Text(const Translator& translate) const {
    // A verbatim message ignores the translator and returns its text.
    if (m_template == nullptr) {
        return m_verbatim;
    }
    // One pass over the template: an argument's own text is never searched for markers.
    const std::string pattern = translate ? translate(m_template) : std::string(m_template);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Only %1 to %9 with an argument behind them are replaced. "% ", "%0", or "%5" when there
        // are four arguments all stay literal.
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < m_arguments.size()) {
            // Each argument renders with the same translator, so nested templates are translated
            // too.
            text += m_arguments[static_cast<std::size_t>(next - '1')].Text(translate);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string Message::English() const {
    return Text({});
}

bool operator==(const Message& message, std::string_view english) {
    return message.English() == english;
}

// Messages are equal when their English texts are, even if one is verbatim and the other a
// template.
bool operator==(const Message& a, const Message& b) {
    return a.English() == b.English();
}

std::ostream& operator<<(std::ostream& out, const Message& message) {
    return out << message.English();
}

std::vector<std::string> EnglishTexts(const std::vector<Message>& messages) {
    std::vector<std::string> texts;
    texts.reserve(messages.size());
    for (const Message& message : messages) {
        texts.push_back(message.English());
    }
    return texts;
}

}  // namespace carvex
