#include "ui/estimation_page.h"

#include "core/limits.h"
#include "ui/dialog_service.h"
#include "ui_estimation_page.h"

namespace carvex {
namespace {

// The INIT, END and STEP fields of solvent 1, solvent 2 and water.
using RangeFields = std::array<std::array<QLineEdit*, 3>, 3>;

RangeFields RangeFieldsOf(Ui::EstimationPage& ui) {
    return {{{ui.solvent1InitEdit, ui.solvent1EndEdit, ui.solvent1StepEdit},
             {ui.solvent2InitEdit, ui.solvent2EndEdit, ui.solvent2StepEdit},
             {ui.waterInitEdit, ui.waterEndEdit, ui.waterStepEdit}}};
}

}  // namespace

EstimationPage::EstimationPage(ProgramState& state, DialogService& dialogs, BackgroundWork& work,
                               QWidget* parent)
    : TabPage(state, dialogs, work, parent), m_ui(std::make_unique<Ui::EstimationPage>()) {
    m_ui->setupUi(this);
    m_controls = {m_ui->formulaEdit, m_ui->solvent1Combo, m_ui->solvent2Combo, m_ui->waterCheck,
                  m_ui->resultEdit,  m_ui->goButton,      m_ui->formulaReading};
    const PageInputs& inputs = state.inputs;
    m_ui->formulaEdit->setText(QString::fromStdString(inputs.formulaInput));
    m_ui->foundCEdit->setText(QString::fromStdString(inputs.foundText[kFoundC]));
    m_ui->foundHEdit->setText(QString::fromStdString(inputs.foundText[kFoundH]));
    m_ui->foundNEdit->setText(QString::fromStdString(inputs.foundText[kFoundN]));
    const RangeFields ranges = RangeFieldsOf(*m_ui);
    for (std::size_t component = 0; component < 3; ++component) {
        for (std::size_t part = 0; part < 3; ++part) {
            ranges[component][part]->setText(
                QString::fromStdString(inputs.rangeText[component][part]));
        }
    }
    showResults(state.resultText);
    m_ui->waterCheck->setChecked(inputs.estimationWater);
    connectGo();
}

EstimationPage::~EstimationPage() = default;

void EstimationPage::runAnalysis() {
    Ui::EstimationPage& ui = *m_ui;
    readSharedInputs();
    PageInputs& inputs = m_state.inputs;
    inputs.foundText = {FieldText(*ui.foundCEdit, kMaxNumberFieldLength),
                        FieldText(*ui.foundHEdit, kMaxNumberFieldLength),
                        FieldText(*ui.foundNEdit, kMaxNumberFieldLength)};
    const RangeFields ranges = RangeFieldsOf(ui);
    for (std::size_t component = 0; component < 3; ++component) {
        for (std::size_t part = 0; part < 3; ++part) {
            inputs.rangeText[component][part] =
                FieldText(*ranges[component][part], kMaxNumberFieldLength);
        }
    }
    inputs.estimationWater = ui.waterCheck->isChecked();

    const Status status = analyse(AnalysisMode::kEstimation);
    if (status.ok()) {
        showResults(m_state.resultText);
    } else if (status.kind() == FailureKind::kSearchRange) {
        m_dialogs.showError(window(), QStringLiteral("Carvex 3"),
                            QString::fromStdString(status.message()));
    }
}

}  // namespace carvex
