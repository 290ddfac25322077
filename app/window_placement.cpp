#include "app/window_placement.h"

#include <QByteArray>
#include <QWidget>
#include <string>
#include <string_view>

#include "core/files/atomic_file.h"
#include "core/files/regular_file.h"

namespace carvex {
namespace {

// One line: the toolkit's own record of the window's geometry and state, in base64.
constexpr std::string_view kKey = "geometry=";
constexpr std::uint64_t kMaxPlacementFileBytes = 4096;

}  // namespace

void RestoreWindowPlacement(QWidget& window, const std::filesystem::path& file) {
    const FileContents contents = ReadRegularFile(file, kMaxPlacementFileBytes);
    if (!contents.status.ok() || !contents.bytes.starts_with(kKey)) {
        return;
    }
    std::string_view value = std::string_view(contents.bytes).substr(kKey.size());
    value = value.substr(0, value.find_first_of("\r\n"));
    const QByteArray geometry =
        QByteArray::fromBase64(QByteArray(value.data(), static_cast<qsizetype>(value.size())),
                               QByteArray::AbortOnBase64DecodingErrors);
    // The toolkit checks the record's kind and the screens, but takes a record cut short as
    // one of zeros: a record is used only when it is as long as the window's own.
    if (geometry.size() == window.saveGeometry().size()) {
        static_cast<void>(window.restoreGeometry(geometry));
    }
}

Status SaveWindowPlacement(const QWidget& window, const std::filesystem::path& file) {
    const QByteArray geometry = window.saveGeometry().toBase64();
    return WriteFileAtomically(file, std::string(kKey) + geometry.toStdString() + "\n");
}

}  // namespace carvex
