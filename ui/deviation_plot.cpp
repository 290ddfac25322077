#include "ui/deviation_plot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/text/number_text.h"

namespace carvex {
namespace {

// Colours readers with any colour vision tell apart (Okabe and Ito), and a shape for each, so
// the marks differ in grey too.
constexpr std::array<QRgb, 5> kColours = {0xFF000000, 0xFF0072B2, 0xFFD55E00, 0xFF009E73,
                                          0xFFCC79A7};
enum class Shape { kDisc, kSquare, kTriangle, kDiamond, kCross };
constexpr std::array<Shape, 5> kShapes = {Shape::kDisc, Shape::kSquare, Shape::kTriangle,
                                          Shape::kDiamond, Shape::kCross};

void Mark(QPainter& painter, QPointF at, Shape shape, double r) {
    switch (shape) {
        case Shape::kDisc:
            painter.drawEllipse(at, r, r);
            break;
        case Shape::kSquare:
            painter.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
            break;
        case Shape::kTriangle: {
            const QPointF points[] = {
                {at.x(), at.y() - r}, {at.x() + r, at.y() + r}, {at.x() - r, at.y() + r}};
            painter.drawPolygon(points, 3);
            break;
        }
        case Shape::kDiamond: {
            const QPointF points[] = {{at.x(), at.y() - r},
                                      {at.x() + r, at.y()},
                                      {at.x(), at.y() + r},
                                      {at.x() - r, at.y()}};
            painter.drawPolygon(points, 4);
            break;
        }
        case Shape::kCross:
            painter.drawLine(QPointF(at.x() - r, at.y() - r), QPointF(at.x() + r, at.y() + r));
            painter.drawLine(QPointF(at.x() - r, at.y() + r), QPointF(at.x() + r, at.y() - r));
            break;
    }
}

// C, H, N, S each their own style; the other elements share the last.
std::size_t StyleOf(std::size_t element) {
    return std::min<std::size_t>(element, kColours.size() - 1);
}

}  // namespace

DeviationPlot::DeviationPlot(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 180);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setAccessibleName(tr("Found minus calcd of every analysis"));
}

void DeviationPlot::plot(std::vector<Deviation> deviations, int analyses, double tolerance) {
    m_deviations = std::move(deviations);
    m_analyses = analyses;
    m_tolerance = tolerance;
    update();
}

void DeviationPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    if (m_deviations.empty()) {
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("No found values to plot."));
        return;
    }
    double reach = m_tolerance * 1.25;
    for (const Deviation& d : m_deviations) {
        reach = std::max(reach, std::fabs(d.foundMinusCalcd) * 1.1);
    }
    const QFontMetrics metrics = painter.fontMetrics();
    const int left = metrics.horizontalAdvance(QStringLiteral("-00.00")) + 10;
    const Frame frame{QRectF(left, metrics.height() + 8, width() - left - 12,
                             height() - 3 * metrics.height() - 16),
                      reach, std::max(m_analyses, 1)};
    drawScale(painter, frame);
    for (const Deviation& d : m_deviations) {
        const std::size_t style = StyleOf(d.element);
        painter.setPen(QPen(QColor::fromRgb(kColours[style]), 1.5));
        painter.setBrush(Qt::NoBrush);
        Mark(painter, QPointF(frame.x(d.analysis), frame.y(d.foundMinusCalcd)), kShapes[style],
             3.5);
    }
    drawLegend(painter, frame);
}

// The tolerance band, 0, the frame, the scale and the title.
void DeviationPlot::drawScale(QPainter& painter, const Frame& frame) const {
    const QRectF& plot = frame.plot;
    const QFontMetrics metrics = painter.fontMetrics();
    painter.fillRect(QRectF(plot.left(), frame.y(m_tolerance), plot.width(),
                            frame.y(-m_tolerance) - frame.y(m_tolerance)),
                     QColor(0xE0, 0xE0, 0xE0));
    painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), frame.y(0)), QPointF(plot.right(), frame.y(0)));
    painter.setPen(Qt::black);
    painter.drawRect(plot);
    for (const double value : {frame.reach, m_tolerance, 0.0, -m_tolerance, -frame.reach}) {
        painter.drawText(
            QRectF(0, frame.y(value) - metrics.height() / 2.0, plot.left() - 6, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(FormatFixed(value, 2)));
    }
    painter.drawText(QRectF(0, 0, width(), metrics.height() + 4), Qt::AlignCenter,
                     tr("Found \u2212 calcd (%), grey: within \u00B1%1 %")
                         .arg(QString::fromStdString(FormatFixed(m_tolerance, 2))));
}

// Which element each mark is, and what the marks stand along.
void DeviationPlot::drawLegend(QPainter& painter, const Frame& frame) const {
    const QFontMetrics metrics = painter.fontMetrics();
    double x = frame.plot.left();
    const double y = frame.plot.bottom() + metrics.height() + 4;
    const std::array<QString, 5> names = {QStringLiteral("C"), QStringLiteral("H"),
                                          QStringLiteral("N"), QStringLiteral("S"), tr("other")};
    for (std::size_t style = 0; style < names.size(); ++style) {
        painter.setPen(QPen(QColor::fromRgb(kColours[style]), 1.5));
        Mark(painter, QPointF(x + 5, y), kShapes[style], 3.5);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x + 12, y + metrics.ascent() / 2.0 - 1), names[style]);
        x += 24 + metrics.horizontalAdvance(names[style]);
    }
    painter.drawText(
        QRectF(x, y - metrics.height() / 2.0, frame.plot.right() - x, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, tr("analyses, in the order of the table"));
}

}  // namespace carvex
