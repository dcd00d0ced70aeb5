#pragma once
// One chart page's paint surface (Image1, Image2, ImageIC). It paints through the chart painter
// with the main window's geometry and the session's data; it keeps no state of its own.
#include "charts/chart_geometry.h"
#include "charts/chart_painter.h"

#include <QWidget>

#include <functional>

namespace cyclora::app {

class ChartSurface final : public QWidget {
    Q_OBJECT
public:
    using InputSource = std::function<charts::ChartInput()>;

    ChartSurface(engine::RhythmFamily page, const charts::ChartGeometry& geometry,
                 const charts::ChartImages& images, InputSource input, QWidget* parent = nullptr);

    engine::RhythmFamily page() const { return page_; }
    // Paints the page as it is on screen onto any painter (pictures, printing, tests).
    void paintOn(QPainter& painter) const;

Q_SIGNALS:
    void mousePressed(QMouseEvent* event);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    engine::RhythmFamily page_;
    const charts::ChartGeometry& geometry_;
    const charts::ChartImages& images_;
    InputSource input_;
};

} // namespace cyclora::app
