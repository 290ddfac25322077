#include "app/carvex_program.h"

#include <QCursor>
#include <QSettings>
#include <QStringList>
#include <optional>
#include <string>
#include <utility>

#include "app/window_placement.h"
#include "core/files/atomic_file.h"
#include "core/files/data_file.h"
#include "core/files/fit_settings.h"
#include "core/files/regular_file.h"
#include "core/files/settings_file.h"
#include "core/text/file_messages.h"
#include "core/text/limits.h"
#include "core/text/utf8_path.h"
#include "ui/dialog_service.h"
#include "ui/window_language.h"

namespace carvex {

CarvexProgram::CarvexProgram(const std::filesystem::path& programDirectory, DialogService& dialogs,
                             const LocationEnvironment& environment)
    : m_files(LocateFiles(programDirectory, environment)), m_dialogs(dialogs) {}

CarvexProgram::~CarvexProgram() = default;

bool CarvexProgram::start() {
    m_savedCursorPos = QCursor::pos();
    if (m_files.portable) {
        // The toolkit's own dialogs keep their state beside the program too, never in the
        // user's folders.
        const QString folder =
            QString::fromStdString(Utf8FromPath(m_files.settingsFile.parent_path()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    }
    // The options come first: the solvent formulas are parsed under the saved letter-case option.
    const SettingsReading settings = ReadSettingsFile(m_files.settingsFile);
    if (!settings.status.ok()) {
        m_dialogs.showError(nullptr, QStringLiteral("Carvex 3"),
                            Shown(messages::DefaultOptionsUsed(settings.status.message())));
    }
    m_state.options = settings.options;
    m_state.inputs.estimationWater = m_state.options.checksWaterAtStart();
    const FitSettingsReading fit = ReadFitSettingsFile(m_files.fitSettingsFile);
    m_state.fit = fit.settings;
    if (!fit.status.ok() || !fit.problems.empty()) {
        QStringList lines;
        lines << (fit.status.ok() ? QString::fromStdString(Utf8FromPath(m_files.fitSettingsFile))
                                  : Shown(fit.status.message()));
        for (const Message& problem : fit.problems) {
            lines << Shown(problem);
        }
        m_dialogs.showError(nullptr, QStringLiteral("Carvex 3"), lines.join('\n'));
    }
    DataFileReading loaded = ReadDataFile(m_files.dataFile, m_state.options.ignoresCase());
    if (!loaded.status.ok()) {
        m_dialogs.showError(nullptr, QStringLiteral("Error!!"), Shown(loaded.status.message()));
        return false;
    }
    m_state.elements = std::move(loaded.elements);
    m_state.solvents = std::move(loaded.solvents);
    // The tables load; an entry whose formula cannot be read refuses only the runs that use it.
    const std::vector<Message> unreadable =
        UnreadableEntries(m_state.elements, m_state.solvents, m_state.options.ignoresCase());
    if (!unreadable.empty()) {
        QStringList lines;
        for (const Message& entry : unreadable) {
            lines << Shown(entry);
        }
        m_dialogs.showError(nullptr, QStringLiteral("Carvex 3"), lines.join('\n'));
    }

    m_window = std::make_unique<MainWindow>(m_state, m_files, m_dialogs);
    RestoreWindowPlacement(*m_window, m_files.windowFile);
    m_window->show();
    QCursor::setPos(m_savedCursorPos);
    return true;
}

namespace {

// Writes `text` to `file` unless the file holds it already; why it could not, or nothing.
std::optional<Message> Keep(const std::filesystem::path& file, const std::string& text) {
    const FileContents held = ReadRegularFile(file, kMaxTableFileBytes);
    if (held.status.ok() && held.bytes == text) {
        return std::nullopt;
    }
    Status written = WriteFileAtomically(file, text);
    return written.ok() ? std::nullopt : std::optional<Message>(written.message());
}

}  // namespace

void CarvexProgram::shutDown() {
    std::error_code ignored;
    std::filesystem::create_directories(m_files.settingsFile.parent_path(), ignored);
    // Options the user changed and the program cannot keep are said, naming the file and the
    // cause: the next start would otherwise run on other options without a word. A file that
    // holds them already is left alone, so a read-only one that is up to date says nothing.
    QStringList notKept;
    for (const auto& [file, text] :
         {std::pair{m_files.settingsFile, FormatSettings(m_state.options)},
          std::pair{m_files.fitSettingsFile, FormatFitSettings(m_state.fit)}}) {
        if (const std::optional<Message> problem = Keep(file, text)) {
            notKept << Shown(messages::OptionsNotKept(*problem));
        }
    }
    if (!notKept.isEmpty()) {
        m_dialogs.showError(nullptr, QStringLiteral("Carvex 3"), notKept.join('\n'));
    }
    if (m_window) {
        static_cast<void>(SaveWindowPlacement(*m_window, m_files.windowFile));
    }
}

}  // namespace carvex
