#pragma once

#include <QDialog>
#include <array>

#include "core/files/fit_settings.h"

class QCheckBox;
class QDoubleSpinBox;

namespace carvex {

// The verdict's yardsticks: the journal's tolerance (its own, 0.40 % for ACS and 0.30 % for RSC,
// or one the user sets) and the analyser's scatter for each analysed element.
class FitSettingsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit FitSettingsDialog(const FitSettings& settings, QWidget* parent = nullptr);

    // The settings as the dialog shows them; the journal is the one it was opened with.
    FitSettings settings() const;

    QCheckBox& journalTolerance() { return *m_journalTolerance; }
    QDoubleSpinBox& tolerance() { return *m_tolerance; }
    QDoubleSpinBox& scatter(std::size_t element) { return *m_scatter[element]; }

  private:
    FitSettings m_settings;
    QCheckBox* m_journalTolerance;
    QDoubleSpinBox* m_tolerance;
    PerAnalysedElement<QDoubleSpinBox*> m_scatter{};
};

}  // namespace carvex
