#include "ui/window_language.h"

#include <cstdlib>
#include <string_view>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/text/messages.h"

namespace carvex {
namespace {

bool IsSet(const std::optional<std::string>& value) {
    return value && !value->empty();
}

bool IsJapanese(std::string_view locale) {
    return locale.substr(0, 2) == "ja" &&
           (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
}

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

LanguageChoice ChooseWindowLanguage(const LanguageEnvironment& environment) {
    LanguageChoice choice;
    if (IsSet(environment.carvexLanguage)) {
        if (*environment.carvexLanguage == "ja" || *environment.carvexLanguage == "en") {
            choice.language = *environment.carvexLanguage == "ja" ? WindowLanguage::kJapanese
                                                                  : WindowLanguage::kEnglish;
            return choice;
        }
        choice.refusedOverride = *environment.carvexLanguage;
    }
    const std::optional<std::string>* locale = &environment.lang;
    if (IsSet(environment.lcAll)) {
        locale = &environment.lcAll;
    } else if (IsSet(environment.lcMessages)) {
        locale = &environment.lcMessages;
    }
    if (!IsSet(*locale) || **locale == "C" || **locale == "POSIX" ||
        (*locale)->rfind("C.", 0) == 0) {
        choice.language = WindowLanguage::kJapanese;
        return choice;
    }
    std::string_view deciding = **locale;
    if (IsSet(environment.language)) {
        const std::string_view list = *environment.language;
        deciding = list.substr(0, list.find(':'));
    }
    choice.language = IsJapanese(deciding) ? WindowLanguage::kJapanese : WindowLanguage::kEnglish;
    return choice;
}

LanguageEnvironment ReadLanguageEnvironment() {
    return {Variable("CARVEX_LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"),
            Variable("LANG"), Variable("LANGUAGE")};
}

WindowTranslation::WindowTranslation(WindowLanguage language) {
    // The program's words are written in English; Japanese comes from its translation.
    if (language != WindowLanguage::kJapanese) {
        return;
    }
    const auto install = [this](const QString& file, const QString& folder) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(file, folder) ||
            !QCoreApplication::installTranslator(translator.get())) {
            return false;
        }
        m_translators.push_back(std::move(translator));
        return true;
    };
    // Qt's own words for its standard dialogs come with the system, when it has them.
    static_cast<void>(
        install(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    m_complete = install(QStringLiteral("carvex_ja"), QStringLiteral(":/i18n"));
}

WindowTranslation::~WindowTranslation() {
    for (const auto& translator : m_translators) {
        QCoreApplication::removeTranslator(translator.get());
    }
}

Message::Translator WindowTranslator() {
    return [](const char* english) {
        return QCoreApplication::translate(messages::kContext, english).toStdString();
    };
}

QString Shown(const Message& message) {
    return QString::fromStdString(message.Text(WindowTranslator()));
}

}  // namespace carvex
