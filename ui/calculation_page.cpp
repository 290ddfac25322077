#include "ui/calculation_page.h"
#include "ui/window_language.h"

#include "core/text/limits.h"
#include "core/text/messages.h"
#include "ui_calculation_page.h"

namespace carvex {

CalculationPage::CalculationPage(ProgramState& state, DialogService& dialogs, BackgroundWork& work,
                                 QWidget* parent)
    : TabPage(state, dialogs, work, parent), m_ui(std::make_unique<Ui::CalculationPage>()) {
    m_ui->setupUi(this);
    m_ui->formLayout->setStretchFactor(m_ui->resultGroup, 1);
    m_controls = {m_ui->formulaEdit,    m_ui->solvent1Combo, m_ui->solvent2Combo,
                  m_ui->waterCheck,     m_ui->resultEdit,    m_ui->goButton,
                  m_ui->formulaReading, m_ui->pageScroll,    m_ui->componentReading};
    const PageInputs& inputs = state.inputs;
    m_ui->formulaEdit->setText(QString::fromStdString(inputs.formulaInput));
    m_ui->solvent1RatioEdit->setText(QString::fromStdString(inputs.ratioText[0]));
    m_ui->solvent2RatioEdit->setText(QString::fromStdString(inputs.ratioText[1]));
    m_ui->waterRatioEdit->setText(QString::fromStdString(inputs.ratioText[2]));
    m_ui->weightEdit->setText(QString::fromStdString(inputs.weightText));
    m_ui->waterCheck->setChecked(inputs.calculationWater);
    m_ui->unitCombo->addItem(QStringLiteral("g"));
    m_ui->unitCombo->addItem(QStringLiteral("mol"));
    m_ui->unitCombo->setCurrentIndex(kUnitGrams);
    connectGo();
    letResultsTakeTheRoom();
    // Empty ratio fields count as 0, which they show in grey.
    for (QLineEdit* ratio :
         {m_ui->solvent1RatioEdit, m_ui->solvent2RatioEdit, m_ui->waterRatioEdit}) {
        ratio->setToolTip(tr("Moles per mole of the compound. Empty: 0."));
        ratio->setPlaceholderText(QStringLiteral("0"));
    }
    m_ui->weightEdit->setToolTip(
        tr("The weight to convert to moles (g), or the moles to convert to a weight (mol)."));
}

CalculationPage::~CalculationPage() = default;

void CalculationPage::takeResultBox(ResultBox& box) {
    m_controls.result = &box;
    m_ui->resultEdit = &box;
    setTabOrder(m_ui->waterRatioEdit, &box);
    setTabOrder(&box, m_ui->goButton);
}

QLineEdit* CalculationPage::fieldFor(const InputField& field) const {
    switch (field.kind) {
        case InputField::Kind::kRatio:
            return std::array{m_ui->solvent1RatioEdit, m_ui->solvent2RatioEdit,
                              m_ui->waterRatioEdit}
                .at(static_cast<std::size_t>(field.component));
        case InputField::Kind::kWeight:
            return m_ui->weightEdit;
        default:
            return nullptr;
    }
}

std::vector<TabPage::LimitedField> CalculationPage::limitedFields() const {
    return {{m_ui->formulaEdit, kMaxFormulaLength},
            {m_ui->weightEdit, kMaxNumberFieldLength},
            {m_ui->solvent1RatioEdit, kMaxNumberFieldLength},
            {m_ui->solvent2RatioEdit, kMaxNumberFieldLength},
            {m_ui->waterRatioEdit, kMaxNumberFieldLength}};
}

void CalculationPage::runAnalysis() {
    Ui::CalculationPage& ui = *m_ui;
    readSharedInputs();
    if (m_state.inputs.formulaInput.empty()) {
        // Nothing to calculate; the box stays as the user left it.
        Q_EMIT said(Shown(messages::NoFormula()));
        focusAtFault(controls().formula);
        return;
    }
    PageInputs& inputs = m_state.inputs;
    inputs.ratioText = {FieldText(*ui.solvent1RatioEdit), FieldText(*ui.solvent2RatioEdit),
                        FieldText(*ui.waterRatioEdit)};
    inputs.weightText = FieldText(*ui.weightEdit);
    inputs.unitChoice = ui.unitCombo->currentIndex();
    inputs.calculationWater = ui.waterCheck->isChecked();
    if (analyse(AnalysisMode::kCalculation).ok()) {
        bringIntoView(*ui.resultEdit);
    }
}

}  // namespace carvex
