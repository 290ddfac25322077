#pragma once

#include <filesystem>

#include "core/text/status.h"

class QWidget;

namespace carvex {

// The window's size, place and maximised state, kept across starts in a small file of its own
// beside the options. A file that is missing, damaged or not a regular file leaves the window
// at its default size; the place is only taken where a screen still shows it.
void RestoreWindowPlacement(QWidget& window, const std::filesystem::path& file);
Status SaveWindowPlacement(const QWidget& window, const std::filesystem::path& file);

}  // namespace carvex
