#include "ui/estimation_page.h"

#include "analysis/analysis_run.h"
#include "analysis/solvent_search.h"
#include "core/limits.h"
#include "ui/dialog_service.h"
#include "ui/text_box.h"
#include "ui_estimation_page.h"

namespace carvex {

EstimationPage::EstimationPage(ProgramState& state, DialogService& dialogs, QWidget* parent)
    : TabPage(state, dialogs, parent), m_ui(std::make_unique<Ui::EstimationPage>()) {
    m_ui->setupUi(this);
    m_controls = {m_ui->formulaEdit, m_ui->solvent1Combo, m_ui->solvent2Combo,
                  m_ui->waterCheck,  m_ui->resultEdit,    m_ui->goButton};
    const PageInputs& inputs = state.inputs;
    m_ui->formulaEdit->setText(QString::fromStdString(inputs.formulaInput));
    m_ui->foundCEdit->setText(QString::fromStdString(inputs.foundText[kFoundC]));
    m_ui->foundHEdit->setText(QString::fromStdString(inputs.foundText[kFoundH]));
    m_ui->foundNEdit->setText(QString::fromStdString(inputs.foundText[kFoundN]));
    QLineEdit* const ranges[3][3] = {
        {m_ui->solvent1InitEdit, m_ui->solvent1EndEdit, m_ui->solvent1StepEdit},
        {m_ui->solvent2InitEdit, m_ui->solvent2EndEdit, m_ui->solvent2StepEdit},
        {m_ui->waterInitEdit, m_ui->waterEndEdit, m_ui->waterStepEdit}};
    for (std::size_t component = 0; component < 3; ++component) {
        for (std::size_t part = 0; part < 3; ++part) {
            ranges[component][part]->setText(
                QString::fromStdString(inputs.rangeText[component][part]));
        }
    }
    showResults(state.resultText);
    m_ui->waterCheck->setChecked(inputs.estimationWater == 1);
    connectGo();
}

EstimationPage::~EstimationPage() = default;

void EstimationPage::go() {
    Ui::EstimationPage& ui = *m_ui;
    // The user's own edits in the box become part of the results, below the new ones.
    m_state.resultText = ReadCrLfText(*ui.resultEdit);
    readSharedInputs();
    PageInputs& inputs = m_state.inputs;
    inputs.foundText = {FieldText(*ui.foundCEdit, kMaxNumberFieldLength),
                        FieldText(*ui.foundHEdit, kMaxNumberFieldLength),
                        FieldText(*ui.foundNEdit, kMaxNumberFieldLength)};
    const QLineEdit* ranges[3][3] = {{ui.solvent1InitEdit, ui.solvent1EndEdit, ui.solvent1StepEdit},
                                     {ui.solvent2InitEdit, ui.solvent2EndEdit, ui.solvent2StepEdit},
                                     {ui.waterInitEdit, ui.waterEndEdit, ui.waterStepEdit}};
    for (std::size_t component = 0; component < 3; ++component) {
        for (std::size_t part = 0; part < 3; ++part) {
            inputs.rangeText[component][part] =
                FieldText(*ranges[component][part], kMaxNumberFieldLength);
        }
    }
    inputs.estimationWater = ui.waterCheck->isChecked() ? 1 : 0;

    const AnalysisOutcome outcome = AnalysisRun(m_state, kModeEstimation, kOriginPage);
    if (outcome.result.ok()) {
        showResults(m_state.resultText);
    } else if (outcome.result.code == kSearchRefused) {
        m_dialogs.showError(window(), QStringLiteral("Carvex 3"),
                            QString::fromStdString(outcome.result.message));
    }
}

}  // namespace carvex
