#pragma once

#include <memory>
#include <optional>

#include "analysis/fit_explanation.h"
#include "ui/tab_page.h"

namespace Ui {
class EstimationPage;
}

namespace carvex {

// ESTIMATION: formula, found C/H/N and the ranges over which solvents and water are searched.
class EstimationPage : public TabPage {
    Q_OBJECT
  public:
    EstimationPage(ProgramState& state, DialogService& dialogs, BackgroundWork& work,
                   QWidget* parent = nullptr);
    ~EstimationPage() override;

    const SharedControls& controls() const override { return m_controls; }
    Ui::EstimationPage& form() { return *m_ui; }

    // The explanations of the last GO's fit, when it could be explained.
    const std::optional<FitExplanation>& fit() const { return m_fit; }
    // The fit map of the last GO; says in the status line why there is none.
    void openFitMap();
    // Explains the last GO's fit again under the fit settings now in force (the journal, the
    // tolerance or the scatter changed).
    void explainAgain();
    // Forgets the last GO's fit: the results above are no longer its (a batch ran, results
    // arrived from elsewhere).
    void forgetFit();

  protected:
    void runAnalysis() override;
    std::vector<LimitedField> limitedFields() const override;
    QLineEdit* fieldFor(const InputField& field) const override;
    void takeResultBox(ResultBox& box) override;

  private:
    // Explains the last GO's fit off the window's thread and shows the verdict under RESULT.
    void explainFit();
    void showVerdict();
    // Tool tips for the fields, and the amounts empty range fields stand for as placeholders.
    void explainTheFields();
    void copySentence();
    // Ctrl+C on the verdict or the sentence without a selection copies the sentence.
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<Ui::EstimationPage> m_ui;
    SharedControls m_controls;
    std::optional<FitExplanation> m_fit;
    std::optional<AnalysisRequest> m_fitRequest;
};

}  // namespace carvex
