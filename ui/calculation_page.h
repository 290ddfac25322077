#pragma once

#include <memory>

#include "ui/tab_page.h"

namespace Ui {
class CalculationPage;
}

namespace carvex {

// CALCULATION: formula with fixed solvent and water ratios, and a weight to convert.
class CalculationPage : public TabPage {
    Q_OBJECT
  public:
    CalculationPage(ProgramState& state, DialogService& dialogs, BackgroundWork& work,
                    QWidget* parent = nullptr);
    ~CalculationPage() override;

    const SharedControls& controls() const override { return m_controls; }
    Ui::CalculationPage& form() { return *m_ui; }

  protected:
    void runAnalysis() override;
    std::vector<LimitedField> limitedFields() const override;
    QLineEdit* fieldFor(const InputField& field) const override;
    void takeResultBox(ResultBox& box) override;

  private:
    std::unique_ptr<Ui::CalculationPage> m_ui;
    SharedControls m_controls;
};

}  // namespace carvex
