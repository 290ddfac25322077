#pragma once

#include <QDialog>
#include <QImage>
#include <vector>

#include "analysis/analysis_request.h"
#include "analysis/fit_explanation.h"
#include "analysis/fit_map.h"
#include "core/chemistry/element_table.h"
#include "core/chemistry/solvent_table.h"
#include "ui/fit_map_canvas.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace carvex {

// The largest error over two chosen components' amounts as a colour map (bright fits, dark does
// not), with the tolerance as a contour line, the search's best point and the explanations
// marked, and the values under the pointer in a line below. The third component stays at the
// search's best amount, as the text under the map says. The map grows with the dialog and can
// zoom to where the fit is within the tolerance. The tolerance can be changed here; it ranks the
// explanations again.
class FitMapDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kMapSize = 200;  // cells per side

    FitMapDialog(FitExplanation& fit, const AnalysisRequest& request, const ElementTable& elements,
                 const SolventTable& solvents, bool calcThirds, QWidget* parent = nullptr);

    const FitMap& map() const { return m_map; }
    FitMapCanvas& canvas() { return *m_canvas; }
    QPushButton& zoom() { return *m_zoom; }
    // What the axes span, what the marks mean and where the third component is held.
    QLabel& axesText() { return *m_axes; }
    QComboBox& xAxis() { return *m_xAxis; }
    QComboBox& yAxis() { return *m_yAxis; }
    QDoubleSpinBox& tolerance() { return *m_tolerance; }
    // "MeOH 0.35, H2O 0.50: largest error 0.23 %" for a point on the canvas; empty off the map.
    QString readoutAt(QPoint onCanvas) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void setUpControls();
    // The choices above the map, the map, its texts and Close below.
    void layOut();
    void redraw();
    // The explanations in the plane of the two axes, and the search's best, as markers.
    std::vector<FitMapMarker> markers(int xComponent, int yComponent) const;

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
    FitMapCanvas* m_canvas;
    QPushButton* m_zoom;
    QLabel* m_axes;
    QLabel* m_readout;
    QLabel* m_verdict;
};

}  // namespace carvex
