#pragma once

#include <memory>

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

  protected:
    void runAnalysis() override;

  private:
    std::unique_ptr<Ui::EstimationPage> m_ui;
    SharedControls m_controls;
};

}  // namespace carvex
