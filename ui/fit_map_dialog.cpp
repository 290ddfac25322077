#include "ui/fit_map_dialog.h"

#include <QColor>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/solvent_range.h"
#include "core/number_text.h"
#include "ui/window_language.h"

namespace carvex {
namespace {

// Green at no error, through yellow at the tolerance, to red at three times the tolerance.
QColor ErrorColour(double error, double tolerance) {
    const double t = std::clamp(error / (3.0 * tolerance), 0.0, 1.0);
    return QColor::fromHsvF(static_cast<float>((1.0 - t) * 120.0 / 360.0), 0.75F, 0.95F);
}

// The span an axis draws: the component's searched range, or 0 to 1 when it is a single amount.
FitMapAxis AxisOf(const AnalysisRequest& request, int component) {
    const SolventRange& range = request.ranges[static_cast<std::size_t>(component)];
    if (range.end > range.init) {
        return {component, range.init, range.end};
    }
    return {component, 0.0, std::max(1.0, 2.0 * range.end)};
}

QString Two(double value) {
    return QString::fromStdString(FormatFixed(value, 2));
}

}  // namespace

FitMapDialog::FitMapDialog(FitExplanation& fit, const AnalysisRequest& request,
                           const ElementTable& elements, const SolventTable& solvents,
                           bool calcThirds, QWidget* parent)
    : QDialog(parent),
      m_fit(fit),
      m_request(request),
      m_elements(elements),
      m_solvents(solvents),
      m_calcThirds(calcThirds),
      m_components(fit.components),
      m_xAxis(new QComboBox(this)),
      m_yAxis(new QComboBox(this)),
      m_tolerance(new QDoubleSpinBox(this)),
      m_canvas(new QLabel(this)),
      m_axes(new QLabel(this)),
      m_readout(new QLabel(this)),
      m_verdict(new QLabel(this)) {
    setWindowTitle(tr("Carvex 3 - Fit map"));
    for (const int component : m_components) {
        const QString name = QString::fromStdString(ComponentName(request, solvents, component));
        m_xAxis->addItem(name, component);
        m_yAxis->addItem(name, component);
    }
    m_xAxis->setCurrentIndex(0);
    m_yAxis->setCurrentIndex(std::min<int>(1, static_cast<int>(m_components.size()) - 1));
    m_tolerance->setRange(0.01, 100.0);
    m_tolerance->setDecimals(2);
    m_tolerance->setSingleStep(0.05);
    m_tolerance->setSuffix(QStringLiteral(" %"));
    m_tolerance->setValue(fit.tolerance);
    m_canvas->setFixedSize(kMapSize * kScale, kMapSize * kScale);
    m_canvas->setMouseTracking(true);
    m_canvas->installEventFilter(this);
    m_verdict->setWordWrap(true);
    m_axes->setWordWrap(true);
    for (QLabel* text : {m_axes, m_readout, m_verdict}) {
        text->setFixedWidth(kMapSize * kScale);
    }

    auto* form = new QFormLayout;
    form->addRow(tr("Across:"), m_xAxis);
    form->addRow(tr("Up:"), m_yAxis);
    form->addRow(tr("Tolerance:"), m_tolerance);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter in the tolerance box settles the tolerance; only Close or Escape closes the map.
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setAutoDefault(false);
    close->setDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // the map is never squeezed
    layout->addLayout(form);
    layout->addWidget(m_canvas);
    layout->addWidget(m_axes);
    layout->addWidget(m_readout);
    layout->addWidget(m_verdict);
    layout->addWidget(buttons);

    const auto axesChanged = [this] { redraw(); };
    connect(m_xAxis, &QComboBox::currentIndexChanged, this, axesChanged);
    connect(m_yAxis, &QComboBox::currentIndexChanged, this, axesChanged);
    connect(m_tolerance, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        ConcludeFit(m_fit, value);
        redraw();
    });
    redraw();
}

void FitMapDialog::redraw() {
    const int xComponent = m_xAxis->currentData().toInt();
    const int yComponent = m_yAxis->currentData().toInt();
    if (!m_fit.allComponents || m_components.size() < 2 || xComponent == yComponent) {
        m_canvas->setText(tr("Choose two different components."));
        m_map = {};
        return;
    }
    const Explanation& best = *m_fit.allComponents;
    std::array<double, 3> fixed{};
    for (std::size_t k = 0; k < fixed.size(); ++k) {
        fixed[k] = best.best.slots[k].amount;
    }
    m_map = ComputeFitMap(best.best, m_elements, fixed, AxisOf(m_request, xComponent),
                          AxisOf(m_request, yComponent), kMapSize, kMapSize);

    const double tolerance = m_fit.tolerance;
    QImage image(kMapSize, kMapSize, QImage::Format_RGB32);
    for (int row = 0; row < kMapSize; ++row) {
        for (int column = 0; column < kMapSize; ++column) {
            const double error = m_map.at(column, row);
            const bool within = error <= tolerance;
            // The tolerance contour: where a cell and its right or upper neighbour disagree.
            const bool edge =
                (column + 1 < kMapSize && (m_map.at(column + 1, row) <= tolerance) != within) ||
                (row + 1 < kMapSize && (m_map.at(column, row + 1) <= tolerance) != within);
            image.setPixelColor(column, kMapSize - 1 - row,
                                edge ? QColor(Qt::black) : ErrorColour(error, tolerance));
        }
    }
    QPixmap picture = QPixmap::fromImage(image.scaled(kMapSize * kScale, kMapSize * kScale));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The explanations that lie in this plane: a square each, labelled.
    for (const Explanation& e : m_fit.explanations) {
        const bool inPlane = std::all_of(e.components.begin(), e.components.end(),
                                         [&](int c) { return c == xComponent || c == yComponent; });
        if (!inPlane || e.components.size() == best.components.size()) {
            continue;
        }
        const auto amountOf = [&](int component) {
            const auto at = std::find(e.components.begin(), e.components.end(), component);
            return at == e.components.end()
                       ? 0.0
                       : e.best.slots[static_cast<std::size_t>(component)].amount;
        };
        const QPoint point = canvasPointOf(amountOf(xComponent), amountOf(yComponent));
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(e.withinTolerance ? QColor(Qt::white) : QColor(Qt::gray));
        painter.drawRect(QRect(point - QPoint(4, 4), QSize(8, 8)));
    }
    // The search's own best: a white disc with a black ring.
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(canvasPointOf(fixed[static_cast<std::size_t>(xComponent)],
                                      fixed[static_cast<std::size_t>(yComponent)]),
                        6, 6);
    painter.end();
    m_canvas->setPixmap(picture);

    m_axes->setText(tr("Across: %1 %2 to %3. Up: %4 %5 to %6. Black line: %7 %; disc: the "
                       "search's best; squares: the explanations in this plane.")
                        .arg(m_xAxis->currentText(), Two(m_map.x.from), Two(m_map.x.to),
                             m_yAxis->currentText(), Two(m_map.y.from), Two(m_map.y.to),
                             Two(tolerance)));
    QString verdict = Shown(m_fit.verdict);
    for (const Message& warning : m_fit.warnings) {
        verdict += "\n" + Shown(warning);
    }
    m_verdict->setText(verdict);
}

QPoint FitMapDialog::canvasPointOf(double x, double y) const {
    const auto place = [](const FitMapAxis& axis, double amount) {
        const double span = axis.to - axis.from;
        return span > 0.0 ? (amount - axis.from) / span : 0.0;
    };
    const int size = kMapSize * kScale;
    return {static_cast<int>(std::lround(place(m_map.x, x) * (size - 1))),
            static_cast<int>(std::lround((1.0 - place(m_map.y, y)) * (size - 1)))};
}

QString FitMapDialog::readoutAt(QPoint onCanvas) const {
    if (m_map.largestError.empty()) {
        return {};
    }
    const int column = std::clamp(onCanvas.x() / kScale, 0, kMapSize - 1);
    const int row = std::clamp(kMapSize - 1 - onCanvas.y() / kScale, 0, kMapSize - 1);
    return tr("%1 %2, %3 %4: largest error %5 %")
        .arg(m_xAxis->currentText(), Two(m_map.amountX(column)), m_yAxis->currentText(),
             Two(m_map.amountY(row)), Two(m_map.at(column, row)));
}

bool FitMapDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_canvas && event->type() == QEvent::MouseMove) {
        m_readout->setText(readoutAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace carvex
