#include "ui/component_list.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

#include "analysis/formula_reading.h"
#include "core/text/common_impurities.h"
#include "core/text/fit_messages.h"
#include "core/text/messages.h"
#include "core/text/words.h"
#include "ui/window_language.h"

namespace carvex {
namespace {

constexpr int kKindRole = Qt::UserRole;
constexpr int kFormulaRole = Qt::UserRole + 1;

SolventChoice ChoiceOfEntry(const QComboBox& box, int index, int tableRows) {
    if (index < tableRows) {
        return SolventChoice(index);
    }
    const auto kind = static_cast<SolventChoice::Kind>(box.itemData(index, kKindRole).toInt());
    return kind == SolventChoice::Kind::kResidue
               ? SolventChoice::Residue()
               : SolventChoice::Formula(box.itemData(index, kFormulaRole).toString().toStdString());
}

}  // namespace

void MakeComponentList(QComboBox& box) {
    box.setEditable(true);
    box.setInsertPolicy(QComboBox::NoInsert);
    // A completer that knows no texts: nothing typed is completed, and Enter picks an entry only
    // when the text is the entry's own, letter case included.
    auto* exact = new QCompleter(QStringList(), &box);
    exact->setCaseSensitivity(Qt::CaseSensitive);
    box.setCompleter(exact);
    box.lineEdit()->setAccessibleName(box.accessibleName());
}

void FillComponentList(QComboBox& box, const SolventTable& solvents) {
    box.clear();
    for (const Solvent& solvent : solvents.solvents) {
        box.addItem(QString::fromStdString(solvent.name));
    }
    box.insertSeparator(box.count());
    for (const CommonImpurity& impurity : CommonImpurities()) {
        const QString formula = QString::fromUtf8(impurity.formula.data(),
                                                  static_cast<qsizetype>(impurity.formula.size()));
        box.addItem(formula + QStringLiteral(" (") + Shown(impurity.name) + QLatin1Char(')'));
        box.setItemData(box.count() - 1, static_cast<int>(SolventChoice::Kind::kFormula),
                        kKindRole);
        box.setItemData(box.count() - 1, formula, kFormulaRole);
    }
    box.addItem(Shown(messages::InertResidue()));
    box.setItemData(box.count() - 1, static_cast<int>(SolventChoice::Kind::kResidue), kKindRole);
    box.setCurrentIndex(0);
}

SolventChoice ChoiceIn(const QComboBox& box, const SolventTable& solvents) {
    const int tableRows = static_cast<int>(solvents.solvents.size());
    const QString text = box.currentText();
    const int index = box.currentIndex();
    if (index >= 0 && box.itemText(index) == text) {
        return ChoiceOfEntry(box, index, tableRows);
    }
    std::string typed(TrimSpacesAndTabs(text.toStdString()));
    std::erase(typed, '\0');
    if (typed.empty()) {
        return {};
    }
    // A name of the table wins: the last row that carries it, as batch records read names.
    for (int row = tableRows - 1; row >= 0; --row) {
        if (solvents.solvents[static_cast<std::size_t>(row)].name == typed) {
            return SolventChoice(row);
        }
    }
    const int entry = box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0) {
        return ChoiceOfEntry(box, entry, tableRows);
    }
    return typed == kResidueName ? SolventChoice::Residue() : SolventChoice::Formula(typed);
}

void ShowChoice(QComboBox& box, const SolventChoice& choice) {
    if (choice.kind == SolventChoice::Kind::kTableRow) {
        box.setCurrentIndex(choice.row);
        return;
    }
    for (int index = 0; index < box.count(); ++index) {
        const auto kind = static_cast<SolventChoice::Kind>(box.itemData(index, kKindRole).toInt());
        if (box.itemData(index, kKindRole).isValid() && kind == choice.kind &&
            (kind == SolventChoice::Kind::kResidue ||
             box.itemData(index, kFormulaRole).toString().toStdString() == choice.formula)) {
            box.setCurrentIndex(index);
            return;
        }
    }
    box.setEditText(QString::fromStdString(choice.formula));
}

Message ComponentReading(std::string_view field, const SolventChoice& choice,
                         const ElementTable& elements, bool ignoreCase,
                         const Message::Translator& translate) {
    switch (choice.kind) {
        case SolventChoice::Kind::kFormula:
            return messages::ComponentReadAs(
                field, FormulaReadingLine(choice.formula, elements, ignoreCase, translate));
        case SolventChoice::Kind::kResidue:
            return messages::ResidueAmountsInPercent(field);
        default:
            return {};
    }
}

}  // namespace carvex
