#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/text/message.h"

class QTranslator;

namespace carvex {

// The language of the window's menus, captions, labels and messages. Journal sentences are
// never translated.
enum class WindowLanguage { kJapanese, kEnglish };

// What the environment says about the language, as the variables stand (unset: nullopt).
struct LanguageEnvironment {
    std::optional<std::string> carvexLanguage;  // CARVEX_LANGUAGE: "ja" or "en"
    std::optional<std::string> lcAll;
    std::optional<std::string> lcMessages;
    std::optional<std::string> lang;
    std::optional<std::string> language;  // LANGUAGE: the desktop's list of languages, a:b:c
};

struct LanguageChoice {
    WindowLanguage language = WindowLanguage::kJapanese;
    // A CARVEX_LANGUAGE that names neither language, quoted for a warning; empty otherwise.
    std::string refusedOverride;
};

// CARVEX_LANGUAGE first; otherwise the locale that messages follow (LC_ALL, then LC_MESSAGES,
// then LANG): Japanese where it is Japanese, C, POSIX or not set, and English for any other.
// A locale other than C or POSIX lets LANGUAGE's first entry decide, as desktops set it.
LanguageChoice ChooseWindowLanguage(const LanguageEnvironment& environment);
LanguageEnvironment ReadLanguageEnvironment();

// The window's translations, installed in the application while this lives: the product's own
// (built into the program) and Qt's for its standard dialogs, where the system has them.
class WindowTranslation {
  public:
    explicit WindowTranslation(WindowLanguage language);
    ~WindowTranslation();
    // False when the language needs the program's translation and it could not be installed.
    bool complete() const { return m_complete; }
    WindowTranslation(const WindowTranslation&) = delete;
    WindowTranslation& operator=(const WindowTranslation&) = delete;

  private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    bool m_complete = true;
};

// A message of the program in the window's language.
QString Shown(const Message& message);
// The translator that puts the program's message templates into the window's language.
Message::Translator WindowTranslator();

}  // namespace carvex
