#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/fit_map.h"

namespace carvex {

// A point marked on the map, in the amounts of its axes.
struct FitMapMarker {
    enum class Kind { kSearchBest, kExplanation };
    Kind kind = Kind::kExplanation;
    double x = 0.0;
    double y = 0.0;
    bool withinTolerance = false;
};

// Draws a fit map as large as it is given room: the largest error in a scale that readers with
// any colour vision tell apart (bright where the fit is good, dark where it is not), the
// tolerance as a black contour, axes with round amounts, a legend of the scale, and the
// markers, always wholly inside the plot.
class FitMapCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit FitMapCanvas(QWidget* parent = nullptr);

    void showMap(const FitMap& map, double tolerance, const QString& xName, const QString& yName,
                 std::vector<FitMapMarker> markers);
    // No map, and why.
    void showNothing(const QString& why);

    // Where the map itself is drawn, inside the axes.
    QRect plotRect() const;
    // The map's cell (column, row) under a point of the canvas; nothing off the plot.
    std::optional<std::pair<int, int>> cellAt(QPoint point) const;

    QSize sizeHint() const override { return {520, 460}; }
    QSize minimumSizeHint() const override { return {320, 280}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPoint placeOf(double x, double y, int inset) const;
    void paintAxes(class QPainter& painter, const QRect& plot) const;
    void paintLegend(class QPainter& painter, const QRect& plot) const;

    QImage m_image;  // a pixel a cell, the first row at the bottom
    FitMapAxis m_x;
    FitMapAxis m_y;
    double m_tolerance = 0.0;
    QString m_xName;
    QString m_yName;
    std::vector<FitMapMarker> m_markers;
    QString m_nothing;
};

}  // namespace carvex
