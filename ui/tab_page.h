#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_request.h"
#include "analysis/analysis_run.h"
#include "analysis/program_state.h"
#include "core/text/status.h"
#include "ui/page_contents.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace carvex {

class BackgroundWork;
class DialogService;
class ResultBox;

// The controls both pages have.
struct SharedControls {
    QLineEdit* formula = nullptr;
    QComboBox* solvent1 = nullptr;
    QComboBox* solvent2 = nullptr;
    QCheckBox* water = nullptr;
    ResultBox* result = nullptr;
    QPushButton* go = nullptr;
    QLabel* reading = nullptr;      // how the formula reads, under the field
    QScrollArea* scroll = nullptr;  // the page's fields and results, above GO
    // How formulas typed or chosen for the solvents read, under the solvent lists.
    QLabel* componentReading = nullptr;
};

// One tab page: its GO runs the analysis of its mode; Enter in any single-line field presses GO.
class TabPage : public QWidget {
    Q_OBJECT
  public:
    // Searches run through `work`, off the window's thread.
    TabPage(ProgramState& state, DialogService& dialogs, BackgroundWork& work, QWidget* parent);

    virtual const SharedControls& controls() const = 0;

    // What moves between the pages on a tab switch.
    PageContents contents() const;
    void setContents(const PageContents& contents);
    // Takes the RESULT box that a tab switch has put on this page, after the page's last field
    // and before GO.
    virtual void takeResultBox(ResultBox& box) = 0;

    // Lists the solvents, the common impurities and the inert residue in both solvent boxes and
    // chooses the first (no solvent).
    void fillSolventLists(const SolventTable& solvents);
    std::string formulaText() const;
    // Reads the formula field and the solvent lists again, after a change of the tables or the
    // letter-case option.
    void refreshReading();

  public Q_SLOTS:
    // Runs this page's analysis, unless a search or batch is still running.
    void go();

  Q_SIGNALS:
    // A GO begins: what was said of the run before no longer holds.
    void started();
    // What the status line says after a GO: why nothing was added, or how the formula was read
    // where that may surprise; empty when all went as typed.
    void said(const QString& text);

  protected:
    // A field and the most bytes its text may hold; named by its accessible name.
    struct LimitedField {
        QLineEdit* field;
        std::size_t limit;
    };
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The first field whose text is past its limit, or none.
    std::optional<LimitedField> fieldPastItsLimit() const;
    // The page's limited fields and the solvent lists' texts, which may hold formulas.
    std::vector<LimitedField> everyLimitedField() const;
    // Records this page's inputs and runs its analysis.
    virtual void runAnalysis() = 0;
    // This page's field for a field of the inputs; null when the page has none.
    virtual QLineEdit* fieldFor(const InputField& field) const = 0;
    // The field of this page for a field of the inputs, the formula included; null for none.
    QLineEdit* fieldAt(const InputField& field) const;
    // Puts the cursor in a field a refusal is about, its text selected for typing anew, and
    // scrolls the page to it.
    void focusAtFault(QLineEdit* field);
    // Scrolls the page so the first line of `first` and, where both fit, the first line of
    // `last` are in view: a GO's new result and its verdict.
    void bringIntoView(const QWidget& first, const QWidget* last = nullptr);
    // Connects Enter in every single-line field and the GO button, and the formula field to the
    // line under it; call once the form is set up.
    void connectGo();
    // The RESULT box takes the room the fields leave, down to three lines: its own wish for
    // room never makes the page scroll.
    void letResultsTakeTheRoom();
    // The field's text as the inputs take it (a pasted zero byte left out).
    static std::string FieldText(const QLineEdit& field);
    // The page's fields with their limits: a text past one is said as it arrives and refused
    // by GO, never cut.
    virtual std::vector<LimitedField> limitedFields() const = 0;
    // What a solvent list's text chooses (ChoiceIn with the tables and options in force).
    SolventChoice choiceIn(const QComboBox& list) const;
    // The first solvent list whose text names nothing, and why; nothing when both name something.
    struct ListRefusal {
        QComboBox* list;
        Message why;
    };
    std::optional<ListRefusal> listNamingNothing() const;
    // Records the formula and the solvents, and takes the user's own edits of the RESULT box
    // into the results (they stay below the new results).
    void readSharedInputs();
    // Runs the recorded inputs in this page's mode, puts the reports on top of the results (and
    // of the RESULT box) and tells the status line; why nothing was reported, when so.
    Status analyse(AnalysisMode mode);

    ProgramState& m_state;
    DialogService& m_dialogs;
    BackgroundWork& m_work;
    std::optional<AnalysisRequest> m_lastRequest;  // what the last GO read, when it could
    std::optional<AnalysisResult> m_lastResult;    // and what its analysis kept
};

}  // namespace carvex
