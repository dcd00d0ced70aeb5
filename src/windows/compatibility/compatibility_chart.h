#pragma once
// Two people's curves of one chart page over the 32 days around the calculation date: the first
// person's drawn solid, the second's dashed, each rhythm in its colour and width.
#include "appearance/chart_attributes.h"
#include "appearance/colour_scheme.h"
#include "charts/chart_painter.h"
#include "engine/date.h"
#include "engine/rhythms.h"

#include <QWidget>

#include <functional>
#include <optional>

class QPainter;

namespace cyclora::compatibility {

struct CompatibilityChartInput {
    engine::RhythmFamily page = engine::RhythmFamily::Primary;
    engine::Date calculationDate = 0;
    engine::Date firstBirth = 0;
    std::optional<engine::Date> secondBirth; // none: only the first person's curves
    const appearance::ChartAttributes* attributes = nullptr;
    appearance::ColourScheme scheme = appearance::ColourScheme::Light;
};

// The pen of a rhythm's curve: solid for the first person, dashed for the second.
QPen personPen(const appearance::ChartAttribute& attribute, bool second,
               appearance::ColourScheme scheme = appearance::ColourScheme::Light);

void paintCompatibilityChart(QPainter& painter, const charts::ChartGeometry& geometry,
                             const CompatibilityChartInput& input, const charts::ChartImages& images,
                             const QFont& font);

// The widget that shows the chart at its own size; it asks for its input at every paint.
class CompatibilityChart final : public QWidget {
public:
    using InputSource = std::function<CompatibilityChartInput()>;
    CompatibilityChart(InputSource input, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {600, 240}; }
    QSize minimumSizeHint() const override { return {400, 180}; }
    // The chart as it is painted on the screen.
    void paintOn(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    InputSource input_;
    charts::ChartGeometry geometry_;
    charts::ChartImages images_;
};

} // namespace cyclora::compatibility
