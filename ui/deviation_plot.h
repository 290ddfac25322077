#pragma once

#include <QRectF>
#include <QWidget>
#include <vector>

#include "core/chemistry/analysed_elements.h"

class QPainter;

namespace carvex {

// One found value of a checked text: found − the printed calcd, of one element of one analysis.
struct Deviation {
    int analysis = 0;  // from 1, in the order of the table
    std::size_t element = kCarbon;
    double foundMinusCalcd = 0.0;
};

// Every found value of a checked text as found − calcd against the analysis it belongs to, one
// mark shape and colour for each element (told apart without colour too), the tolerance as a
// grey band around 0; the scale reaches every point. Empty, it says there is nothing to plot.
class DeviationPlot : public QWidget {
    Q_OBJECT
  public:
    explicit DeviationPlot(QWidget* parent = nullptr);

    void plot(std::vector<Deviation> deviations, int analyses, double tolerance);
    const std::vector<Deviation>& deviations() const { return m_deviations; }
    QSize sizeHint() const override { return {520, 260}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Where the plot stands and what it spans: ±reach up and down, the analyses across.
    struct Frame {
        QRectF plot;
        double reach = 1.0;
        int analyses = 1;
        double y(double value) const {
            return plot.center().y() - value / reach * plot.height() / 2;
        }
        double x(int analysis) const {
            return plot.left() + plot.width() * (analysis - 0.5) / analyses;
        }
    };
    void drawScale(QPainter& painter, const Frame& frame) const;
    void drawLegend(QPainter& painter, const Frame& frame) const;

    std::vector<Deviation> m_deviations;
    int m_analyses = 0;
    double m_tolerance = 0.4;
};

}  // namespace carvex
