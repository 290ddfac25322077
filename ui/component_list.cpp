#include "ui/component_list.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QStyle>

#include "analysis/formula_reading.h"
#include "core/chemistry/formula_parser.h"
#include "core/text/common_impurities.h"
#include "core/text/fit_messages.h"
#include "core/text/messages.h"
#include "core/text/words.h"
#include "ui/window_language.h"

namespace carvex {
namespace {

constexpr int kKindRole = Qt::UserRole;
constexpr int kFormulaRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2;  // an impurity's name, as the entry shows it

// The list's text as typed, without the blanks around it (a pasted zero byte left out).
std::string TypedText(const QComboBox& box) {
    std::string typed(TrimSpacesAndTabs(box.currentText().toStdString()));
    std::erase(typed, '\0');
    return typed;
}

// An entry's choice: a row of the table where it has no kind of its own (its index is its row).
SolventChoice ChoiceOfEntry(const QComboBox& box, int index) {
    if (!box.itemData(index, kKindRole).isValid()) {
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
        const QString name = Shown(impurity.name);
        box.addItem(formula + QStringLiteral(" (") + name + QLatin1Char(')'));
        box.setItemData(box.count() - 1, static_cast<int>(SolventChoice::Kind::kFormula),
                        kKindRole);
        box.setItemData(box.count() - 1, formula, kFormulaRole);
        box.setItemData(box.count() - 1, name, kNameRole);
    }
    box.addItem(Shown(messages::InertResidue()));
    box.setItemData(box.count() - 1, static_cast<int>(SolventChoice::Kind::kResidue), kKindRole);
    box.setItemData(box.count() - 1, box.itemText(box.count() - 1), kNameRole);
    box.setCurrentIndex(0);
    // The popup as wide as its longest entry, so no impurity's name is cut; the list itself
    // keeps its width.
    QAbstractItemView& popup = *box.view();
    popup.setMinimumWidth(popup.sizeHintForColumn(0) + 2 * popup.frameWidth() +
                          popup.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

ComponentLookup LookUpComponent(const QComboBox& box, const SolventTable& solvents,
                                const ElementTable& elements, bool ignoreCase) {
    const QString text = box.currentText();
    const int index = box.currentIndex();
    if (index >= 0 && box.itemText(index) == text) {
        return {ChoiceOfEntry(box, index), std::nullopt, std::nullopt};
    }
    // An impurity's or the residue's entry typed out, or its name alone in any letter case
    // ("sodium chloride"); a table's name is read below.
    const QString typed = text.trimmed();
    for (int entry = 0; entry < box.count(); ++entry) {
        if (box.itemData(entry, kKindRole).isValid() &&
            (box.itemText(entry) == text ||
             box.itemData(entry, kNameRole).toString().compare(typed, Qt::CaseInsensitive) == 0)) {
            return {ChoiceOfEntry(box, entry), std::nullopt, std::nullopt};
        }
    }
    return FindComponent(TypedText(box), solvents, elements, ignoreCase);
}

SolventChoice ChoiceIn(const QComboBox& box, const SolventTable& solvents,
                       const ElementTable& elements, bool ignoreCase) {
    ComponentLookup lookup = LookUpComponent(box, solvents, elements, ignoreCase);
    return lookup.refusal ? SolventChoice::Formula(TypedText(box)) : std::move(lookup.choice);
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

Message ComponentReading(std::string_view field, const QComboBox& box, const SolventTable& solvents,
                         const ElementTable& elements, bool ignoreCase,
                         const Message::Translator& translate) {
    const ComponentLookup lookup = LookUpComponent(box, solvents, elements, ignoreCase);
    if (lookup.refusal) {
        // What the formula reader makes of it too, where it reads as no formula (NaCk: Ck).
        const ParsedFormula parsed = ParseFormula(TypedText(box), elements, ignoreCase);
        return parsed.refusal ? messages::ComponentNamesNothingAsFormula(field, *lookup.refusal,
                                                                         *parsed.refusal)
                              : messages::ComponentNamesNothing(field, *lookup.refusal);
    }
    switch (lookup.choice.kind) {
        case SolventChoice::Kind::kFormula:
            return messages::ComponentReadAs(
                field, FormulaReadingLine(lookup.choice.formula, elements, ignoreCase, translate));
        case SolventChoice::Kind::kResidue:
            return messages::ResidueAmountsInPercent(field);
        default:
            return {};
    }
}

}  // namespace carvex
