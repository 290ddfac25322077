#pragma once

#include <QDialog>
#include <QImage>
#include <vector>

#include "analysis/analysis_request.h"
#include "analysis/fit_explanation.h"
#include "analysis/fit_map.h"
#include "core/element_table.h"
#include "core/solvent_table.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;

namespace carvex {

// The largest error over two chosen components' amounts as a colour map (green fits, red does
// not), with the tolerance as a contour line, the search's best point and the explanations
// marked, and the values under the pointer in a line below. The third component stays at the
// search's best amount. The tolerance can be changed here; it ranks the explanations again.
class FitMapDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kMapSize = 200;  // cells per side
    static constexpr int kScale = 2;      // screen pixels per cell

    FitMapDialog(FitExplanation& fit, const AnalysisRequest& request, const ElementTable& elements,
                 const SolventTable& solvents, bool calcThirds, QWidget* parent = nullptr);

    const FitMap& map() const { return m_map; }
    QLabel& canvas() { return *m_canvas; }
    QComboBox& xAxis() { return *m_xAxis; }
    QComboBox& yAxis() { return *m_yAxis; }
    QDoubleSpinBox& tolerance() { return *m_tolerance; }
    // "MeOH 0.35, H2O 0.50: largest error 0.23 %" for a point on the canvas.
    QString readoutAt(QPoint onCanvas) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void redraw();
    QPoint canvasPointOf(double x, double y) const;

    FitExplanation& m_fit;
    const AnalysisRequest& m_request;
    const ElementTable& m_elements;
    const SolventTable& m_solvents;
    bool m_calcThirds;
    std::vector<int> m_components;
    FitMap m_map;
    QComboBox* m_xAxis;
    QComboBox* m_yAxis;
    QDoubleSpinBox* m_tolerance;
    QLabel* m_canvas;
    QLabel* m_axes;
    QLabel* m_readout;
    QLabel* m_verdict;
};

}  // namespace carvex
