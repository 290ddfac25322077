#include "ui/fit_settings_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace carvex {
namespace {

// Percentages typed with a point on every desktop, as the pages read them.
QDoubleSpinBox* PercentBox(double value, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setLocale(QLocale::c());
    box->setRange(0.01, 100.0);
    box->setDecimals(2);
    box->setSingleStep(0.05);
    box->setSuffix(QStringLiteral(" %"));
    box->setValue(value);
    return box;
}

}  // namespace

FitSettingsDialog::FitSettingsDialog(const FitSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings) {
    setWindowTitle(tr("Fit settings"));
    m_journalTolerance = new QCheckBox(tr("The journal's own tolerance"), this);
    m_journalTolerance->setChecked(!settings.tolerance.has_value());
    m_tolerance = PercentBox(settings.toleranceInForce(), this);
    m_tolerance->setEnabled(settings.tolerance.has_value());
    connect(m_journalTolerance, &QCheckBox::toggled, this, [this](bool journals) {
        m_tolerance->setEnabled(!journals);
        if (journals) {
            FitSettings own = m_settings;
            own.tolerance.reset();
            m_tolerance->setValue(own.toleranceInForce());
        }
    });
    auto* form = new QFormLayout;
    form->addRow(m_journalTolerance);
    form->addRow(tr("Tolerance:"), m_tolerance);
    for (std::size_t k = 0; k < m_scatter.size(); ++k) {
        m_scatter[k] = PercentBox(settings.scatter[k], this);
        form->addRow(tr("Scatter of %1:").arg(QString::fromLatin1(kAnalysedSymbols[k])),
                     m_scatter[k]);
    }
    auto* note = new QLabel(tr("The scatter is the analyser's standard deviation: a component "
                               "is believed only when it explains the found values better than "
                               "this scatter does."),
                            this);
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

FitSettings FitSettingsDialog::settings() const {
    FitSettings settings = m_settings;
    settings.tolerance =
        m_journalTolerance->isChecked() ? std::nullopt : std::optional(m_tolerance->value());
    for (std::size_t k = 0; k < m_scatter.size(); ++k) {
        settings.scatter[k] = m_scatter[k]->value();
    }
    return settings;
}

}  // namespace carvex
