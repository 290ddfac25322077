#include "ui/tab_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/limits.h"
#include "core/text_limits.h"
#include "ui/text_box.h"

namespace carvex {

TabPage::TabPage(ProgramState& state, DialogService& dialogs, QWidget* parent)
    : QWidget(parent), m_state(state), m_dialogs(dialogs) {}

void TabPage::connectGo() {
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        connect(field, &QLineEdit::returnPressed, this, &TabPage::go);
    }
    connect(controls().go, &QPushButton::clicked, this, &TabPage::go);
}

void TabPage::fillSolventLists(const std::vector<std::string>& names) {
    for (QComboBox* box : {controls().solvent1, controls().solvent2}) {
        box->clear();
        for (const std::string& name : names) {
            box->addItem(QString::fromStdString(name));
        }
        box->setCurrentIndex(0);
    }
}

void TabPage::showResults(const std::string& resultText) {
    ShowCrLfText(*controls().result, resultText);
}

std::string TabPage::formulaText() const {
    return FieldText(*controls().formula, kMaxFormulaLength);
}

std::string TabPage::FieldText(const QLineEdit& field, std::size_t limit) {
    std::string text = field.text().toStdString();
    std::erase(text, '\0');  // a pasted zero byte must never reach a report
    return std::string(CutAtCharacterBoundary(text, limit));
}

void TabPage::readSharedInputs() {
    m_state.inputs.formulaInput = formulaText();
    m_state.inputs.solvent1Choice = controls().solvent1->currentIndex();
    m_state.inputs.solvent2Choice = controls().solvent2->currentIndex();
}

}  // namespace carvex
