#pragma once
// One chart page's paint surface (Image1, Image2, ImageIC). It paints through the chart painter
// with the main window's geometry and the session's data. With the focus it frames the
// calculation date's column and reads as a table to a screen reader.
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
    charts::ChartInput input() const { return input_(); }
    const charts::ChartGeometry& geometry() const { return geometry_; }
    // The rhythm whose cell of the calculation date a screen reader is on; Up and Down move it.
    int currentRow() const { return currentRow_; }
    // The date or the person changed: a screen reader hears the calculation date's values.
    void announceDay();
    // Paints the page as it is on screen onto any painter (pictures, printing, tests).
    void paintOn(QPainter& painter) const;

Q_SIGNALS:
    void mousePressed(QMouseEvent* event);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    engine::RhythmFamily page_;
    const charts::ChartGeometry& geometry_;
    const charts::ChartImages& images_;
    InputSource input_;
    int currentRow_ = 0;
};

} // namespace cyclora::app
