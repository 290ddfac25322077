#include "ui/estimation_page.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "analysis/analysis_request.h"
#include "analysis/fit_explanation_text.h"
#include "core/text/fit_messages.h"
#include "core/text/limits.h"
#include "core/text/messages.h"
#include "ui/background_work.h"
#include "ui/component_list.h"
#include "ui/dialog_service.h"
#include "ui/fit_map_dialog.h"
#include "ui/window_language.h"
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

// The FOUND fields of C, H, N and S.
using FoundFields = std::array<QLineEdit*, 4>;

FoundFields FoundFieldsOf(Ui::EstimationPage& ui) {
    return {ui.foundCEdit, ui.foundHEdit, ui.foundNEdit, ui.foundSEdit};
}

}  // namespace

EstimationPage::EstimationPage(ProgramState& state, DialogService& dialogs, BackgroundWork& work,
                               QWidget* parent)
    : TabPage(state, dialogs, work, parent), m_ui(std::make_unique<Ui::EstimationPage>()) {
    m_ui->setupUi(this);
    m_ui->formLayout->setStretchFactor(m_ui->resultGroup, 1);
    m_controls = {m_ui->formulaEdit,    m_ui->solvent1Combo, m_ui->solvent2Combo,
                  m_ui->waterCheck,     m_ui->resultEdit,    m_ui->goButton,
                  m_ui->formulaReading, m_ui->pageScroll,    m_ui->componentReading};
    const PageInputs& inputs = state.inputs;
    m_ui->formulaEdit->setText(QString::fromStdString(inputs.formulaInput));
    const FoundFields found = FoundFieldsOf(*m_ui);
    for (std::size_t e = 0; e < found.size(); ++e) {
        found[e]->setText(QString::fromStdString(inputs.foundText[e]));
        // Two replicates show whole, at the window's smallest size too.
        const int twoReplicates =
            found[e]->fontMetrics().horizontalAdvance(QStringLiteral("00.00/00.00"));
        found[e]->setMinimumWidth(twoReplicates + 3 * found[e]->fontMetrics().averageCharWidth());
    }
    m_ui->otherFoundEdit->setText(QString::fromStdString(inputs.otherFoundText));
    const RangeFields ranges = RangeFieldsOf(*m_ui);
    for (std::size_t component = 0; component < 3; ++component) {
        for (std::size_t part = 0; part < 3; ++part) {
            ranges[component][part]->setText(
                QString::fromStdString(inputs.rangeText[component][part]));
        }
    }
    m_ui->waterCheck->setChecked(inputs.estimationWater);
    connectGo();
    letResultsTakeTheRoom();
    // The panel under RESULT shows the whole verdict; where the window is too small for it,
    // the page scrolls as a whole. The RESULT box takes the room the rest leaves.
    m_ui->resultLayout->setStretchFactor(m_ui->resultEdit, 1);
    showVerdict();
    explainTheFields();
    connect(m_ui->fitMapButton, &QPushButton::clicked, this, &EstimationPage::openFitMap);
    connect(m_ui->copySentenceButton, &QPushButton::clicked, this, &EstimationPage::copySentence);
    // The verdict and the sentence are Tab stops after the buttons, for reading and copying;
    // screen readers say them as their text, and what they are.
    for (QLabel* text : {m_ui->fitVerdict, m_ui->journalSentence}) {
        text->setFocusPolicy(Qt::StrongFocus);
        text->installEventFilter(this);
    }
    m_ui->fitVerdict->setAccessibleDescription(tr("The verdict of the fit"));
    m_ui->journalSentence->setAccessibleDescription(tr("The journal sentence, to copy"));
}

EstimationPage::~EstimationPage() = default;

void EstimationPage::explainFit() {
    if (!m_lastRequest) {
        return;
    }
    FitExplanation fit;
    const AnalysisResult* searched = m_lastResult ? &*m_lastResult : nullptr;
    m_work.run(
        [&, request = *m_lastRequest, elements = m_state.elements, solvents = m_state.solvents,
         options = m_state.options, limits = m_state.searchLimits,
         settings = m_state.fit](const WorkControl& control) {
            fit = ExplainFit(request, elements, solvents, options, settings, limits, control,
                             searched);
        },
        [](std::uint64_t done, std::uint64_t total) {
            return Shown(messages::CandidatesDone(done, total));
        });
    if (fit.status.ok() && !fit.explanations.empty()) {
        m_fit = std::move(fit);
        m_fitRequest = m_lastRequest;
    }
}

void EstimationPage::showVerdict() {
    QString verdict;
    QString settings;
    QString sentence;
    if (m_fit) {
        verdict = Shown(m_fit->verdict);
        if (!m_fit->listDiffers.empty()) {
            verdict += "\n" + Shown(m_fit->listDiffers);
        }
        for (const Message& note : m_fit->replicates) {
            verdict += "\n" + Shown(note);
        }
        for (const Message& warning : m_fit->warnings) {
            verdict += "\n" + Shown(warning);
        }
        settings = Shown(messages::FitSettingsInForce(
            JournalName(m_fit->journal), m_fit->tolerance,
            ElementFigures(m_fit->scatter, WithChns(m_fit->determined), m_fit->order)));
        sentence = QString::fromStdString(m_fit->sentence);
    }
    Ui::EstimationPage& ui = *m_ui;
    ui.fitVerdict->setText(verdict);
    ui.fitSettingsLine->setText(settings);
    ui.journalSentence->setText(sentence);
    ui.fitPanel->setVisible(m_fit.has_value());
    // No sentence is written for a pick that journals do not print (the verdict says why).
    ui.copySentenceButton->setVisible(m_fit && !m_fit->sentence.empty());
    ui.fitMapButton->setEnabled(m_fit && m_fit->components.size() >= 2);
}

bool EstimationPage::eventFilter(QObject* watched, QEvent* event) {
    const bool panelText = watched == m_ui->fitVerdict || watched == m_ui->journalSentence;
    if (panelText &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
        !static_cast<QLabel*>(watched)->hasSelectedText()) {
        if (event->type() == QEvent::KeyPress) {
            copySentence();
        }
        event->accept();
        return true;
    }
    return TabPage::eventFilter(watched, event);
}

void EstimationPage::copySentence() {
    if (m_fit && !m_fit->sentence.empty()) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(m_fit->sentence));
    }
}

void EstimationPage::explainAgain() {
    if (!m_fit) {
        return;
    }
    m_fit.reset();
    explainFit();
    showVerdict();
}

void EstimationPage::forgetFit() {
    m_fit.reset();
    m_fitRequest.reset();
    m_lastRequest.reset();
    m_lastResult.reset();
    showVerdict();
}

void EstimationPage::openFitMap() {
    if (!m_fit || !m_fitRequest) {
        Q_EMIT said(Shown(messages::NoFitToMap()));
        return;
    }
    if (m_fit->components.size() < 2) {
        Q_EMIT said(Shown(messages::FitMapNeedsTwoComponents()));
        return;
    }
    // The tables may change while the dialog is open (the menus stay live): it draws from
    // copies of those the fit was found with.
    const ElementTable elements = m_state.elements;
    const SolventTable solvents = m_state.solvents;
    FitMapDialog dialog(*m_fit, *m_fitRequest, elements, solvents, m_state.options.triesThirds(),
                        window());
    m_dialogs.runModal(dialog);
    m_state.fit.tolerance = m_fit->tolerance;
    showVerdict();
}

void EstimationPage::takeResultBox(ResultBox& box) {
    m_controls.result = &box;
    m_ui->resultEdit = &box;
    setTabOrder(m_ui->waterStepEdit, &box);
    setTabOrder(&box, m_ui->goButton);
}

QLineEdit* EstimationPage::fieldFor(const InputField& field) const {
    const auto component = static_cast<std::size_t>(field.component);
    switch (field.kind) {
        case InputField::Kind::kFound:
            return field.component == kFoundOthers ? m_ui->otherFoundEdit
                                                   : FoundFieldsOf(*m_ui).at(component);
        case InputField::Kind::kRange:
            return RangeFieldsOf(*m_ui).at(component).at(static_cast<std::size_t>(field.part));
        default:
            return nullptr;
    }
}

void EstimationPage::explainTheFields() {
    const std::array<QString, 4> found = {
        tr("Carbon found by the analysis, in %; replicates as 71.32/71.40. Empty: not "
           "determined."),
        tr("Hydrogen found by the analysis, in %; replicates as 7.75/7.81. Empty: not "
           "determined."),
        tr("Nitrogen found by the analysis, in %; replicates as 4.10/4.12. Empty: 0 %, or not "
           "determined when S is given."),
        tr("Sulfur found by the analysis, in %; replicates as 12.30/12.36. Empty: not "
           "determined.")};
    const FoundFields foundFields = FoundFieldsOf(*m_ui);
    for (std::size_t k = 0; k < found.size(); ++k) {
        foundFields[k]->setToolTip(found[k]);
    }
    m_ui->otherFoundEdit->setToolTip(
        tr("Other elements found, each named before its value and separated by ;: "
           "Cl 12.31; P 4.50 (O, F, Cl, Br, I, P; S too where its own field is empty). The "
           "sentences name them after C, H and N, in this order."));
    const std::array<QString, 3> range = {
        tr("The smallest amount searched, in moles per mole of the compound (an inert residue: "
           "in % of the sample). Empty: 0."),
        tr("The largest amount searched. Empty: 1 (an inert residue: 10), or the INIT amount "
           "when INIT is given."),
        tr("The step between the amounts searched. Empty: 0.05 (an inert residue: 0.1).")};
    const RangeFields ranges = RangeFieldsOf(*m_ui);
    const std::array<QComboBox*, 2> lists = {m_ui->solvent1Combo, m_ui->solvent2Combo};
    for (std::size_t component = 0; component < ranges.size(); ++component) {
        const std::array<QLineEdit*, 3>& fields = ranges[component];
        for (std::size_t part = 0; part < fields.size(); ++part) {
            fields[part]->setToolTip(range[part]);
        }
        QComboBox* list = component < lists.size() ? lists[component] : nullptr;
        // An empty field shows, in grey, the amount it stands for; END follows INIT, and a
        // residue has defaults of its own.
        const auto showMeaning = [this, fields, list] {
            const bool residue = list != nullptr && choiceIn(*list).residue();
            const std::array<std::string, 3> meaning =
                EmptyRangeFieldMeaning(fields[kRangeInit]->text().toStdString(), residue);
            for (std::size_t part = 0; part < fields.size(); ++part) {
                fields[part]->setPlaceholderText(QString::fromStdString(meaning[part]));
            }
        };
        connect(fields[kRangeInit], &QLineEdit::textChanged, this, showMeaning);
        if (list != nullptr) {
            connect(list, &QComboBox::currentTextChanged, this, showMeaning);
        }
        showMeaning();
    }
}

std::vector<TabPage::LimitedField> EstimationPage::limitedFields() const {
    std::vector<LimitedField> fields = {{m_ui->formulaEdit, kMaxFormulaLength}};
    for (QLineEdit* found : FoundFieldsOf(*m_ui)) {
        fields.push_back({found, kMaxFoundFieldLength});
    }
    fields.push_back({m_ui->otherFoundEdit, kMaxOtherFoundLength});
    for (const auto& component : RangeFieldsOf(*m_ui)) {
        for (QLineEdit* part : component) {
            fields.push_back({part, kMaxNumberFieldLength});
        }
    }
    return fields;
}

void EstimationPage::runAnalysis() {
    Ui::EstimationPage& ui = *m_ui;
    readSharedInputs();
    PageInputs& inputs = m_state.inputs;
    const FoundFields found = FoundFieldsOf(ui);
    for (std::size_t e = 0; e < found.size(); ++e) {
        inputs.foundText[e] = FieldText(*found[e]);
    }
    inputs.otherFoundText = FieldText(*ui.otherFoundEdit);
    const RangeFields ranges = RangeFieldsOf(ui);
    for (std::size_t component = 0; component < 3; ++component) {
        for (std::size_t part = 0; part < 3; ++part) {
            inputs.rangeText[component][part] = FieldText(*ranges[component][part]);
        }
    }
    inputs.estimationWater = ui.waterCheck->isChecked();

    const Status status = analyse(AnalysisMode::kEstimation);
    m_fit.reset();
    m_fitRequest.reset();
    if (status.ok()) {
        explainFit();
    }
    showVerdict();
    if (status.ok()) {
        bringIntoView(*ui.resultEdit, ui.fitVerdict);
    }
}

}  // namespace carvex
