#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace carvex {

// A text the program shows: either words of the program (an English template with %1 to %9
// for its arguments) or text that reads the same in every language (a name, a formula, a
// number, a path, a system's error text). The window shows the words in the user's language;
// the batch program, its data output and the tests read the English.
class Message {
  public:
    Message() = default;
    // The template is a string literal of core/messages.cpp, where the translation tools find
    // every one of them.
    Message(const char* english, std::vector<Message> arguments)
        : m_template(english), m_arguments(std::move(arguments)) {}
    static Message Verbatim(std::string text);

    bool empty() const { return m_template == nullptr && m_verbatim.empty(); }

    // The template of a language for an English template (the English one when it has none).
    // An empty translator keeps the English.
    using Translator = std::function<std::string(const char* englishTemplate)>;
    std::string Text(const Translator& translate) const;
    std::string English() const;

  private:
    const char* m_template = nullptr;
    std::string m_verbatim;
    std::vector<Message> m_arguments;
};

// Messages compare by their English text, so tests and callers can name what they expect.
bool operator==(const Message& message, std::string_view english);
bool operator==(const Message& a, const Message& b);
std::ostream& operator<<(std::ostream& out, const Message& message);

// The English texts of several messages.
std::vector<std::string> EnglishTexts(const std::vector<Message>& messages);

}  // namespace carvex
