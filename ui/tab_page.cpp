#include "ui/tab_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "analysis/analysis_run.h"
#include "analysis/formula_reading.h"
#include "core/text/limits.h"
#include "core/text/messages.h"
#include "core/text/text_limits.h"
#include "program/go_outcome.h"
#include "program/go_run.h"
#include "ui/background_work.h"
#include "ui/component_list.h"
#include "ui/delete_selection.h"
#include "ui/dialog_service.h"
#include "ui/result_box.h"
#include "ui/text_box.h"
#include "ui/window_language.h"

namespace carvex {

TabPage::TabPage(ProgramState& state, DialogService& dialogs, BackgroundWork& work, QWidget* parent)
    : QWidget(parent), m_state(state), m_dialogs(dialogs), m_work(work) {}

void TabPage::go() {
    if (m_work.busy()) {
        // Enter or GO pressed again while the window stays live during a search.
        Q_EMIT said(Shown(messages::StillWorking()));
        return;
    }
    Q_EMIT started();
    if (const std::optional<LimitedField> past = fieldPastItsLimit()) {
        Q_EMIT said(Shown(messages::LongerThanTheField(past->field->accessibleName().toStdString(),
                                                       past->limit)));
        focusAtFault(past->field);
        return;
    }
    runAnalysis();
}

std::vector<TabPage::LimitedField> TabPage::everyLimitedField() const {
    std::vector<LimitedField> fields = limitedFields();
    for (QComboBox* list : {controls().solvent1, controls().solvent2}) {
        fields.push_back({list->lineEdit(), kMaxFormulaLength});
    }
    return fields;
}

std::optional<TabPage::LimitedField> TabPage::fieldPastItsLimit() const {
    for (const LimitedField& limited : everyLimitedField()) {
        if (FieldText(*limited.field).size() > limited.limit) {
            return limited;
        }
    }
    return std::nullopt;
}

void TabPage::letResultsTakeTheRoom() {
    // Its size hint is its least room (three lines), which the page's height for its width
    // counts, so the wrapped lines under it keep theirs.
    ResultBox& result = *controls().result;
    result.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TabPage::connectGo() {
    // Editable before the connections, so that their texts' fields take part.
    for (QComboBox* list : {controls().solvent1, controls().solvent2}) {
        MakeComponentList(*list);
        connect(list, &QComboBox::currentTextChanged, this, &TabPage::refreshReading);
    }
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        connect(field, &QLineEdit::returnPressed, this, &TabPage::go);
        field->installEventFilter(this);
    }
    controls().result->installEventFilter(this);
    for (QWidget* choice : findChildren<QCheckBox*>()) {
        choice->installEventFilter(this);
    }
    for (QWidget* choice : findChildren<QComboBox*>()) {
        choice->installEventFilter(this);
    }
    for (QWidget* button : findChildren<QPushButton*>()) {
        button->installEventFilter(this);
    }
    connect(controls().go, &QPushButton::clicked, this, &TabPage::go);
    // A text past its field's limit (a long paste) is said at once, not cut.
    for (const LimitedField& limited : everyLimitedField()) {
        connect(limited.field, &QLineEdit::textChanged, this, [this, limited] {
            if (FieldText(*limited.field).size() > limited.limit) {
                Q_EMIT said(Shown(messages::LongerThanTheField(
                    limited.field->accessibleName().toStdString(), limited.limit)));
            }
        });
    }
    connect(controls().formula, &QLineEdit::textChanged, this, &TabPage::refreshReading);
    refreshReading();
}

bool TabPage::eventFilter(QObject* watched, QEvent* event) {
    // The wheel over a solvent list scrolls the page: it never replaces a formula typed there
    // (the keys and the list's popup choose its entries); over another list without the focus
    // it scrolls the page too.
    if (auto* list = qobject_cast<QComboBox*>(watched); event->type() == QEvent::Wheel &&
                                                        list != nullptr &&
                                                        (list->isEditable() || !list->hasFocus())) {
        QCoreApplication::sendEvent(controls().scroll->verticalScrollBar(), event);
        return true;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl+D is the Edit menu's Delete, which acts on a selection only; the desktop's own
    // binding would delete a character instead.
    QWidget* const field = TextFieldOf(qobject_cast<QWidget*>(watched));
    if (key->key() == Qt::Key_D && key->modifiers() == Qt::ControlModifier &&
        (qobject_cast<QLineEdit*>(field) != nullptr ||
         qobject_cast<QPlainTextEdit*>(field) != nullptr)) {
        if (event->type() == QEvent::KeyPress) {
            DeleteSelection(field);
        }
        event->accept();
        return true;
    }
    // Enter presses GO from every control that does not use it itself: the Water box and the
    // closed lists too (an editable list's text field presses it itself).
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const auto* list = qobject_cast<QComboBox*>(watched);
    if (enter && event->type() == QEvent::KeyPress &&
        (qobject_cast<QCheckBox*>(watched) != nullptr ||
         (list != nullptr && !list->isEditable()))) {
        go();
        return true;
    }
    // Enter presses the button that has the focus (Copy sentence, Fit map), as Space does.
    if (auto* button = qobject_cast<QPushButton*>(watched);
        enter && event->type() == QEvent::KeyPress && button != nullptr) {
        button->animateClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QLineEdit* TabPage::fieldAt(const InputField& field) const {
    switch (field.kind) {
        case InputField::Kind::kFormula:
            return controls().formula;
        case InputField::Kind::kSolvent:
            return (field.component == 0 ? controls().solvent1 : controls().solvent2)->lineEdit();
        default:
            return fieldFor(field);
    }
}

void TabPage::focusAtFault(QLineEdit* field) {
    if (field != nullptr) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        bringIntoView(*field);
    }
}

void TabPage::bringIntoView(const QWidget& first, const QWidget* last) {
    QScrollArea& area = *controls().scroll;
    // The texts just set change the page's height: lay it out before measuring.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QWidget* contents = area.widget();
    const auto lineOf = [contents](const QWidget& widget) {
        const int top = widget.mapTo(contents, QPoint(0, 0)).y();
        return std::pair{top, top + widget.fontMetrics().lineSpacing() * 2};
    };
    const auto [top, firstBottom] = lineOf(first);
    const int bottom = last != nullptr && last->isVisible() ? lineOf(*last).second : firstBottom;
    const int margin = fontMetrics().lineSpacing() / 2;
    // The end first, then the start: where both do not fit, the start stays in view.
    area.ensureVisible(0, bottom, 0, margin);
    area.ensureVisible(0, top, 0, margin);
}

void TabPage::refreshReading() {
    const bool ignoreCase = m_state.options.ignoresCase();
    controls().reading->setText(QString::fromStdString(
        FormulaReadingLine(formulaText(), m_state.elements, ignoreCase, WindowTranslator())));
    QStringList lines;
    for (const auto& [list, field] : {std::pair{controls().solvent1, "SOLVENT 1"},
                                      std::pair{controls().solvent2, "SOLVENT 2"}}) {
        const Message line = ComponentReading(field, *list, m_state.solvents, m_state.elements,
                                              ignoreCase, WindowTranslator());
        if (!line.empty()) {
            lines << Shown(line);
        }
    }
    controls().componentReading->setText(lines.join(QLatin1Char('\n')));
    controls().componentReading->setVisible(!lines.isEmpty());
}

PageContents TabPage::contents() const {
    const SharedControls& c = controls();
    return {formulaText(), choiceIn(*c.solvent1), choiceIn(*c.solvent2), c.water->isChecked()};
}

void TabPage::setContents(const PageContents& contents) {
    const SharedControls& c = controls();
    // Only what changes is set, so the cursor and the undo history of the rest stay.
    if (formulaText() != contents.formula) {
        c.formula->setText(QString::fromStdString(contents.formula));
    }
    ShowChoice(*c.solvent1, contents.solvent1);
    ShowChoice(*c.solvent2, contents.solvent2);
    c.water->setChecked(contents.water);
}

void TabPage::fillSolventLists(const SolventTable& solvents) {
    for (QComboBox* box : {controls().solvent1, controls().solvent2}) {
        // A formula or the residue chosen stays through an edit of the table, its text as it
        // stood; a row is chosen anew.
        const bool kept = choiceIn(*box).kind != SolventChoice::Kind::kTableRow;
        const QString text = box->currentText();
        FillComponentList(*box, solvents);
        if (kept) {
            box->setEditText(text);
        }
    }
}

std::string TabPage::formulaText() const {
    return FieldText(*controls().formula);
}

std::string TabPage::FieldText(const QLineEdit& field) {
    std::string text = field.text().toStdString();
    std::erase(text, '\0');  // a pasted zero byte must never reach a report
    return text;
}

void TabPage::readSharedInputs() {
    controls().result->takeUserEdits(m_state.results);
    m_state.inputs.formulaInput = formulaText();
    m_state.inputs.solvent1Choice = choiceIn(*controls().solvent1);
    m_state.inputs.solvent2Choice = choiceIn(*controls().solvent2);
}

SolventChoice TabPage::choiceIn(const QComboBox& list) const {
    return ChoiceIn(list, m_state.solvents, m_state.elements, m_state.options.ignoresCase());
}

std::optional<TabPage::ListRefusal> TabPage::listNamingNothing() const {
    for (QComboBox* list : {controls().solvent1, controls().solvent2}) {
        ComponentLookup lookup = LookUpComponent(*list, m_state.solvents, m_state.elements,
                                                 m_state.options.ignoresCase());
        if (lookup.refusal) {
            return ListRefusal{list, std::move(*lookup.refusal)};
        }
    }
    return std::nullopt;
}

Status TabPage::analyse(AnalysisMode mode) {
    m_lastRequest.reset();
    m_lastResult.reset();
    // A solvent list's text that names nothing is refused as a batch record's name is.
    if (std::optional<ListRefusal> refusal = listNamingNothing()) {
        Q_EMIT said(Shown(refusal->why));
        focusAtFault(refusal->list->lineEdit());
        return {FailureKind::kFormula, std::move(refusal->why)};
    }
    GoStart start = StartGo(m_state, mode);
    if (!start.run) {
        Q_EMIT said(Shown(start.status.message()));
        focusAtFault(fieldAt(start.fieldAtFault));
        return std::move(start.status);
    }
    m_lastRequest = start.run->request;
    GoRun::Done done;
    m_work.run([&](const WorkControl& control) { done = start.run->run(control); },
               [](std::uint64_t searched, std::uint64_t total) {
                   return Shown(messages::CandidatesDone(searched, total));
               });
    m_lastResult = std::move(done.result);
    GoOutcome concluded =
        ConcludeGo(std::move(done.outcome), start.run->request.waterIgnored, m_state);
    controls().result->applyChange(concluded.results, m_state.results);
    focusAtFault(fieldAt(concluded.fieldAtFault));
    QStringList said;
    for (const Message& line : concluded.said) {
        said << Shown(line);
    }
    Q_EMIT this->said(said.join(QLatin1Char(' ')));
    if (concluded.messageBox) {
        m_dialogs.showError(window(), QStringLiteral("Carvex 3"), Shown(*concluded.messageBox));
    }
    return std::move(concluded.status);
}

}  // namespace carvex
