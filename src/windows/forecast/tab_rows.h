#pragma once
// The tabs of a QTabWidget on several rows, for a window too narrow for one row of them (Qt's
// own tab bar has a single row). The widget's own bar is hidden; this one draws the same tabs
// with the style's tab pictures, switches pages on a click or with the arrow keys and follows the
// page shown. A screen reader meets it as a page tab list with its tabs.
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
    QTabWidget& tabs() const { return tabs_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void announceCurrentTab();
    int rows() const;
    int rowHeight() const;

    QTabWidget& tabs_;
    int tabsPerRow_;
};

} // namespace cyclora::forecast::ui
