#include "ui/fit_map_canvas.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/fit_map_view.h"
#include "core/text/number_text.h"

namespace carvex {
namespace {

// The viridis scale at nine points: perceptually even, and told apart with every kind of
// colour blindness and in grey.
constexpr std::array<std::array<int, 3>, 9> kViridis{{{68, 1, 84},
                                                      {71, 44, 122},
                                                      {59, 81, 139},
                                                      {44, 113, 142},
                                                      {33, 144, 141},
                                                      {39, 173, 129},
                                                      {92, 200, 99},
                                                      {170, 220, 50},
                                                      {253, 231, 37}}};

// Bright yellow at no error, through teal at the tolerance, to dark violet at three times the
// tolerance and beyond.
QColor ErrorColour(double error, double tolerance) {
    const double t = 1.0 - std::clamp(error / (3.0 * tolerance), 0.0, 1.0);
    const double place = t * static_cast<double>(kViridis.size() - 1);
    const auto low = static_cast<std::size_t>(std::floor(place));
    const std::size_t high = std::min(low + 1, kViridis.size() - 1);
    const double f = place - static_cast<double>(low);
    std::array<int, 3> rgb{};
    for (std::size_t k = 0; k < rgb.size(); ++k) {
        rgb[k] =
            static_cast<int>(std::lround(kViridis[low][k] * (1.0 - f) + kViridis[high][k] * f));
    }
    return {rgb[0], rgb[1], rgb[2]};
}

QString Amount(double value, double step) {
    const int decimals = step >= 1.0 ? 0 : step >= 0.1 ? 1 : step >= 0.01 ? 2 : 3;
    return QString::fromStdString(FormatFixed(value, decimals));
}

constexpr int kTickLength = 4;
constexpr int kLegendBar = 14;
constexpr int kMarkerRadius = 6;

}  // namespace

FitMapCanvas::FitMapCanvas(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
}

void FitMapCanvas::showMap(const FitMap& map, double tolerance, const QString& xName,
                           const QString& yName, std::vector<FitMapMarker> markers) {
    m_nothing.clear();
    m_x = map.x;
    m_y = map.y;
    m_tolerance = tolerance;
    m_xName = xName;
    m_yName = yName;
    m_markers = std::move(markers);
    m_image = QImage(map.columns, map.rows, QImage::Format_RGB32);
    for (int row = 0; row < map.rows; ++row) {
        for (int column = 0; column < map.columns; ++column) {
            const double error = map.at(column, row);
            const bool within = error <= tolerance;
            // The tolerance contour: where a cell and its right or upper neighbour disagree.
            const bool edge =
                (column + 1 < map.columns && (map.at(column + 1, row) <= tolerance) != within) ||
                (row + 1 < map.rows && (map.at(column, row + 1) <= tolerance) != within);
            m_image.setPixelColor(column, map.rows - 1 - row,
                                  edge ? QColor(Qt::black) : ErrorColour(error, tolerance));
        }
    }
    update();
}

void FitMapCanvas::showNothing(const QString& why) {
    m_nothing = why;
    m_image = {};
    m_markers.clear();
    update();
}

QRect FitMapCanvas::plotRect() const {
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.lineSpacing();
    const int left = line + 6 + metrics.horizontalAdvance(QStringLiteral("0.000")) + kTickLength;
    const int bottom = 2 * line + kTickLength + 6;
    const int right = 12 + kLegendBar + 6 + metrics.horizontalAdvance(QStringLiteral("≥ 00.00 %"));
    const int top = line / 2 + 4;
    return QRect(left, top, std::max(width() - left - right, 10),
                 std::max(height() - top - bottom, 10));
}

std::optional<std::pair<int, int>> FitMapCanvas::cellAt(QPoint point) const {
    const QRect plot = plotRect();
    if (m_image.isNull() || !plot.contains(point)) {
        return std::nullopt;
    }
    const int columns = m_image.width();
    const int rows = m_image.height();
    const int column =
        std::clamp((point.x() - plot.left()) * columns / plot.width(), 0, columns - 1);
    const int fromTop = std::clamp((point.y() - plot.top()) * rows / plot.height(), 0, rows - 1);
    return std::pair{column, rows - 1 - fromTop};
}

QPoint FitMapCanvas::placeOf(double x, double y, int inset) const {
    const QRect plot = plotRect().adjusted(inset, inset, -inset, -inset);
    const auto fraction = [](const FitMapAxis& axis, double amount) {
        const double span = axis.to - axis.from;
        return span > 0.0 ? std::clamp((amount - axis.from) / span, 0.0, 1.0) : 0.0;
    };
    return {plot.left() + static_cast<int>(std::lround(fraction(m_x, x) * (plot.width() - 1))),
            plot.bottom() - static_cast<int>(std::lround(fraction(m_y, y) * (plot.height() - 1)))};
}

void FitMapCanvas::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (m_image.isNull()) {
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_nothing);
        return;
    }
    const QRect plot = plotRect();
    painter.drawImage(plot, m_image);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot.adjusted(0, 0, -1, -1));
    paintAxes(painter, plot);
    paintLegend(painter, plot);
    // The markers lie wholly inside the plot, also those at an axis's end.
    painter.setRenderHint(QPainter::Antialiasing);
    for (const FitMapMarker& marker : m_markers) {
        const QPoint at = placeOf(marker.x, marker.y, kMarkerRadius + 1);
        if (marker.kind == FitMapMarker::Kind::kSearchBest) {
            painter.setPen(QPen(Qt::black, 2));
            painter.setBrush(Qt::white);
            painter.drawEllipse(at, kMarkerRadius, kMarkerRadius);
        } else {
            painter.setPen(QPen(Qt::black, 1.5));
            painter.setBrush(marker.withinTolerance ? QColor(Qt::white) : QColor(Qt::gray));
            painter.drawRect(QRect(at - QPoint(4, 4), QSize(8, 8)));
        }
    }
}

void FitMapCanvas::paintAxes(QPainter& painter, const QRect& plot) const {
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.lineSpacing();
    const std::vector<double> xTicks = AxisTicks(m_x.from, m_x.to, std::max(2, plot.width() / 70));
    const double xStep = xTicks.size() > 1 ? xTicks[1] - xTicks[0] : 1.0;
    for (const double tick : xTicks) {
        const int x = placeOf(tick, m_y.from, 0).x();
        painter.drawLine(x, plot.bottom() + 1, x, plot.bottom() + kTickLength);
        const QString label = Amount(tick, xStep);
        painter.drawText(QRect(x - 40, plot.bottom() + kTickLength + 1, 80, line),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }
    painter.drawText(QRect(plot.left(), plot.bottom() + kTickLength + line + 2, plot.width(), line),
                     Qt::AlignHCenter | Qt::AlignTop, m_xName);
    const std::vector<double> yTicks =
        AxisTicks(m_y.from, m_y.to, std::max(2, plot.height() / (2 * line + 8)));
    const double yStep = yTicks.size() > 1 ? yTicks[1] - yTicks[0] : 1.0;
    for (const double tick : yTicks) {
        const int y = placeOf(m_x.from, tick, 0).y();
        painter.drawLine(plot.left() - kTickLength, y, plot.left() - 1, y);
        painter.drawText(QRect(0, y - line / 2, plot.left() - kTickLength - 2, line),
                         Qt::AlignRight | Qt::AlignVCenter, Amount(tick, yStep));
    }
    painter.save();
    painter.translate(line / 2 + 1, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-plot.height() / 2, -line / 2, plot.height(), line), Qt::AlignCenter,
                     m_yName);
    painter.restore();
}

void FitMapCanvas::paintLegend(QPainter& painter, const QRect& plot) const {
    // The scale from no error (bottom) to three times the tolerance (top), marked at each
    // multiple of the tolerance.
    const QRect bar(plot.right() + 12, plot.top(), kLegendBar, plot.height());
    for (int y = 0; y < bar.height(); ++y) {
        const double error = 3.0 * m_tolerance * (1.0 - static_cast<double>(y) / bar.height());
        painter.setPen(ErrorColour(error, m_tolerance));
        painter.drawLine(bar.left(), bar.top() + y, bar.right(), bar.top() + y);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    const int line = fontMetrics().lineSpacing();
    for (int multiple = 0; multiple <= 3; ++multiple) {
        const int y = bar.bottom() - multiple * (bar.height() - 1) / 3;
        if (multiple == 1) {
            painter.setPen(QPen(Qt::black, 2));
            painter.drawLine(bar.left(), y, bar.right(), y);  // the contour's value
            painter.setPen(palette().color(QPalette::WindowText));
        }
        const QString value =
            QString::fromStdString(FormatFixed(multiple * m_tolerance, 2)) + QStringLiteral(" %");
        painter.drawText(QRect(bar.right() + 4, y - line / 2, width() - bar.right() - 4, line),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         multiple == 3 ? QStringLiteral("≥ ") + value : value);
    }
}

}  // namespace carvex
