#include "ui/fit_map_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/fit_map_view.h"
#include "analysis/solvent_range.h"
#include "core/text/number_text.h"
#include "ui/window_language.h"

namespace carvex {
namespace {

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
      m_canvas(new FitMapCanvas(this)),
      m_zoom(new QPushButton(tr("Zoom to the fit"), this)),
      m_axes(new QLabel(this)),
      m_readout(new QLabel(this)),
      m_verdict(new QLabel(this)) {
    setWindowTitle(tr("Carvex 3 - Fit map"));
    setSizeGripEnabled(true);
    setUpControls();
    layOut();

    const auto changed = [this] { redraw(); };
    connect(m_xAxis, &QComboBox::currentIndexChanged, this, changed);
    connect(m_yAxis, &QComboBox::currentIndexChanged, this, changed);
    connect(m_zoom, &QPushButton::toggled, this, changed);
    connect(m_tolerance, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        m_fit = ConcludeFit(std::move(m_fit), value);
        redraw();
    });
    redraw();
}

void FitMapDialog::setUpControls() {
    for (const int component : m_components) {
        // A residue's axis is in percent of the sample, the others in moles per mole.
        const QString name = Shown(ComponentNamed(m_request, m_solvents, component)) +
                             (IsResidue(m_request, component) ? QStringLiteral(" (%)") : QString());
        m_xAxis->addItem(name, component);
        m_yAxis->addItem(name, component);
    }
    m_xAxis->setCurrentIndex(0);
    m_yAxis->setCurrentIndex(std::min<int>(1, static_cast<int>(m_components.size()) - 1));
    m_tolerance->setRange(0.01, 100.0);
    m_tolerance->setDecimals(2);
    m_tolerance->setSingleStep(0.05);
    m_tolerance->setSuffix(QStringLiteral(" %"));
    m_tolerance->setValue(m_fit.tolerance);
    m_zoom->setCheckable(true);
    m_zoom->setAutoDefault(false);
    m_canvas->installEventFilter(this);
    for (QLabel* text : {m_axes, m_readout, m_verdict}) {
        text->setWordWrap(true);
    }
}

void FitMapDialog::layOut() {
    auto* form = new QFormLayout;
    form->addRow(tr("Across:"), m_xAxis);
    form->addRow(tr("Up:"), m_yAxis);
    form->addRow(tr("Tolerance:"), m_tolerance);
    form->addRow(QString(), m_zoom);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter in the tolerance box settles the tolerance; only Close or Escape closes the map.
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setAutoDefault(false);
    close->setDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_canvas, 1);
    layout->addWidget(m_axes);
    layout->addWidget(m_readout);
    layout->addWidget(m_verdict);
    layout->addWidget(buttons);
}

std::vector<FitMapMarker> FitMapDialog::markers(int xComponent, int yComponent) const {
    std::vector<FitMapMarker> found;
    const Explanation& best = *m_fit.listBest;
    const double bestX = best.best.amounts[static_cast<std::size_t>(xComponent)];
    const double bestY = best.best.amounts[static_cast<std::size_t>(yComponent)];
    for (const Explanation& e : m_fit.explanations) {
        const bool inPlane = std::all_of(e.components.begin(), e.components.end(),
                                         [&](int c) { return c == xComponent || c == yComponent; });
        if (!inPlane) {
            continue;
        }
        const double x = AmountOf(m_request, e, xComponent);
        const double y = AmountOf(m_request, e, yComponent);
        // Every component at the disc's amounts is the disc.
        if (e.components.size() == best.components.size() && x == bestX && y == bestY) {
            continue;
        }
        found.push_back({FitMapMarker::Kind::kExplanation, x, y, e.withinTolerance});
    }
    found.push_back({FitMapMarker::Kind::kSearchBest, bestX, bestY, true});
    return found;
}

void FitMapDialog::redraw() {
    const int xComponent = m_xAxis->currentData().toInt();
    const int yComponent = m_yAxis->currentData().toInt();
    if (!m_fit.listBest || m_components.size() < 2 || xComponent == yComponent) {
        m_canvas->showNothing(tr("Choose two different components."));
        m_map = {};
        m_zoom->setEnabled(false);
        return;
    }
    const Explanation& best = *m_fit.listBest;
    const Amounts& fixed = best.best.amounts;
    const double tolerance = m_fit.tolerance;
    const FitMapOfAxes compute = [&](const FitMapAxis& x, const FitMapAxis& y) {
        return ComputeFitMap(best.compound, m_elements, fixed, x, y, kMapSize, kMapSize);
    };
    m_map = compute(AxisOf(m_request, xComponent), AxisOf(m_request, yComponent));
    // The search's best fits even where the fit is narrower than a cell of the whole map.
    const auto fittingBest = best.withinTolerance
                                 ? std::optional(std::pair{AmountOf(m_request, best, xComponent),
                                                           AmountOf(m_request, best, yComponent)})
                                 : std::nullopt;
    const bool canZoom = RegionThatFits(m_map, tolerance).has_value() || fittingBest.has_value();
    m_zoom->setEnabled(canZoom);
    if (canZoom && m_zoom->isChecked()) {
        if (std::optional<FitMap> zoomed = ZoomToTheFit(m_map, tolerance, fittingBest, compute)) {
            m_map = std::move(*zoomed);
        }
    }
    m_canvas->showMap(m_map, tolerance, m_xAxis->currentText(), m_yAxis->currentText(),
                      markers(xComponent, yComponent));

    QString axes =
        tr("Across: %1 %2 to %3. Up: %4 %5 to %6. Black line: %7 %; disc: the "
           "search's best; squares: the explanations in this plane.")
            .arg(m_xAxis->currentText(), Two(m_map.x.from), Two(m_map.x.to), m_yAxis->currentText(),
                 Two(m_map.y.from), Two(m_map.y.to), Two(tolerance));
    if (AllBeyondTheScale(m_map, tolerance)) {
        axes += QLatin1Char(' ') + tr("Every point of this map lies beyond %1 %, the top of the "
                                      "scale.")
                                       .arg(Two(3.0 * tolerance));
    }
    for (const int component : m_components) {
        if (component != xComponent && component != yComponent) {
            axes +=
                QLatin1Char(' ') +
                tr("%1 is held at %2, the search's best.")
                    .arg(Shown(ComponentNamed(m_request, m_solvents, component)),
                         Two(fixed[static_cast<std::size_t>(component)]) +
                             (IsResidue(m_request, component) ? QStringLiteral(" %") : QString()));
        }
    }
    m_axes->setText(axes);
    QString verdict = Shown(m_fit.verdict);
    if (!m_fit.listDiffers.empty()) {
        verdict += "\n" + Shown(m_fit.listDiffers);
    }
    for (const Message& warning : m_fit.warnings) {
        verdict += "\n" + Shown(warning);
    }
    m_verdict->setText(verdict);
}

QString FitMapDialog::readoutAt(QPoint onCanvas) const {
    const auto cell = m_canvas->cellAt(onCanvas);
    if (m_map.largestError.empty() || !cell) {
        return {};
    }
    const auto [column, row] = *cell;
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
