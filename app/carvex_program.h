#pragma once

#include <QPoint>
#include <filesystem>
#include <memory>

#include "analysis/program_state.h"
#include "app/main_window.h"
#include "core/files/file_locations.h"

namespace carvex {

class DialogService;

// The program's life between the single-instance test and the exit: its files beside the
// program, the options, the reference data, the window, and the options written back.
class CarvexProgram {
  public:
    // The files are looked up from the program's folder and the environment (LocateFiles).
    CarvexProgram(const std::filesystem::path& programDirectory, DialogService& dialogs,
                  const LocationEnvironment& environment = ProcessEnvironment());
    ~CarvexProgram();

    // Reads the options and the reference data and shows the window. False when the program
    // must end: the data file did not load, and its message has been shown.
    bool start();
    // Writes the options back; called at every normal exit.
    void shutDown();

    ProgramState& state() { return m_state; }
    MainWindow* window() { return m_window.get(); }

  private:
    ProgramState m_state;
    ProgramFiles m_files;
    DialogService& m_dialogs;
    std::unique_ptr<MainWindow> m_window;
    QPoint m_savedCursorPos;
};

}  // namespace carvex
