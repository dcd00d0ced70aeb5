#pragma once
// One chart page's paint surface (Image1, Image2, ImageIC). It paints through the chart painter
// with the main window's geometry and data; it keeps no state of its own.
#include "app/charts/chart_painter.h"

#include <QWidget>

#include <functional>

namespace cyclora::app {

class ChartSurface final : public QWidget {
    Q_OBJECT
public:
    using InputSource = std::function<ChartInput()>;

    ChartSurface(ChartPage page, const ChartGeometry& geometry, const ChartImages& images,
                 InputSource input, QWidget* parent = nullptr);

    ChartPage page() const { return page_; }
    // Paints the page as it is on screen onto any painter (pictures, printing, tests).
    void paintOn(QPainter& painter) const;

Q_SIGNALS:
    void mousePressed(QMouseEvent* event);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ChartPage page_;
    const ChartGeometry& geometry_;
    const ChartImages& images_;
    InputSource input_;
};

} // namespace cyclora::app
