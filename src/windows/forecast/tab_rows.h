#pragma once
// The tabs of a QTabWidget on several rows, for a window too narrow for one row of them (Qt's
// own tab bar has a single row). The widget's own bar is hidden; this one draws the same tabs
// with the style's tab pictures, switches pages on a click and follows the page shown.
#include <QWidget>

class QTabWidget;

namespace cyclora::forecast::ui {

class TabRows final : public QWidget {
    Q_OBJECT
public:
    TabRows(QTabWidget& tabs, int tabsPerRow, QWidget* parent);

    QRect tabRect(int index) const;
    int tabAt(const QPoint& position) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int rows() const;
    int rowHeight() const;

    QTabWidget& tabs_;
    int tabsPerRow_;
};

} // namespace cyclora::forecast::ui
