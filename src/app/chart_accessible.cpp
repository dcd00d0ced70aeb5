/*
 * Makes a chart surface readable by screen readers through a Qt accessibility factory. The surface
 * becomes a table of rhythm rows and day columns. Cells and headers are small interfaces
 * registered with QAccessible and cached in the table under an integer key. Their text is worked
 * out anew from the surface's input on each request. installChartAccessibility must run before a
 * surface's interface is first asked for. announceChartDay drops the cached cells, sends a model
 * reset, then names the current cell.
 */
#include "app/chart_accessible.h"

#include "app/chart_surface.h"
#include "charts/chart_painter.h"
#include "charts/chart_table.h"
#include "platform/qt_text.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace cyclora::app {

namespace {

// The table always has the chart's full count of day columns.
constexpr int columnCountOf = charts::chartColumns;

// Column charts::calculationColumn is the calculation date itself, and each column further right
// is one day later, so calculationColumn + 2 is two days after it.
engine::Date columnDay(const ChartSurface& surface, int column) {
    return surface.input().calculationDate - charts::calculationColumn + column;
}

// One row per rhythm the page draws.
int rowCountOf(const ChartSurface& surface) {
    return static_cast<int>(charts::pageRhythms(surface.page()).size());
}

// The screen rectangle of a day's column, from the top of the surface to its bottom.
QRect columnRect(const ChartSurface& surface, int column) {
    const charts::ChartGeometry& g = surface.geometry();
    // Only the top-left corner is mapped to screen coordinates; width and height stay as on the
    // surface.
    const QRect local(g.columnLeft(column), 0, g.columnWidth, surface.height());
    return {surface.mapToGlobal(local.topLeft()), local.size()};
}

class ChartTableAccessible;

// Cells and headers know their table only through the surface, so a cell kept by a screen reader
// after the surface went is merely invalid.
class ChartPart : public QAccessibleInterface {
public:
    // surface_ is a QPointer, so it turns null when the surface is destroyed and every method
    // below then answers empty.
    ChartPart(ChartSurface* surface, int column) : surface_(surface), column_(column) {}

    bool isValid() const override { return surface_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return surface_ ? surface_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        // Asking Qt for the surface's interface yields the ChartTableAccessible made by
        // chartFactory.
        return surface_ ? QAccessible::queryAccessibleInterface(surface_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The chart is read-only; setting text does nothing.
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return surface_ ? columnRect(*surface_, column_) : QRect(); }

protected:
    QPointer<ChartSurface> surface_;
    int column_;
};

class ChartHeaderAccessible final : public ChartPart {
public:
    using ChartPart::ChartPart;

    QString text(QAccessible::Text t) const override {
        if (!surface_ || t != QAccessible::Name)
            return {};
        // Only the Name text is given; a header's name is its day heading.
        return charts::dayHeading(columnDay(*surface_, column_));
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override { return {}; }
};

class ChartCellAccessible final : public ChartPart, public QAccessibleTableCellInterface {
public:
    ChartCellAccessible(ChartSurface* surface, int row, int column)
        : ChartPart(surface, column), row_(row) {}

    QString text(QAccessible::Text t) const override {
        if (!surface_ || t != QAccessible::Name)
            return {};
        // Recomputed on every request from the surface's current input, so a kept cell reads the
        // present values.
        const charts::ChartInput input = surface_->input();
        const charts::ChartTableColumn column =
            charts::chartTableColumn(surface_->page(), columnDay(*surface_, column_),
                                     input.birthDate);
        // Rows beyond the column's values read as empty text.
        return row_ < column.cells.size() ? column.cells[row_] : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        state.readOnly = true;
        // At most one cell is selected, and it reports focus only while the surface itself has the
        // focus.
        if (isSelected()) {
            state.selected = true;
            state.focused = surface_->hasFocus();
        }
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        // Selection follows the surface's current row in the calculation date's column; Up and
        // Down on the surface move it.
        return surface_ && column_ == charts::calculationColumn && row_ == surface_->currentRow();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int row_;
};

// The surface's own interface; it hands out its cells and headers and answers the table queries
// from the surface's state.
class ChartTableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ChartTableAccessible(ChartSurface* surface)
        : QAccessibleWidget(surface, QAccessible::Table) {}
    // The registered cells and headers are deleted along with the table.
    ~ChartTableAccessible() override { forgetCells(); }

    ChartSurface* surface() const { return static_cast<ChartSurface*>(widget()); }

    // Cells are made when first asked for and kept until the values move.
    void forgetCells() {
        // Each id came from registerAccessibleInterface in part(); deleting through QAccessible
        // also removes it from Qt's registry.
        for (const QAccessible::Id id : std::as_const(parts_))
            QAccessible::deleteAccessibleInterface(id);
        parts_.clear();
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Only cells count as children. Headers are reached through columnHeaderCells.
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Children are numbered row by row: with 4 columns, index 9 is row 2, column 1.
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // tableCellInterface is not const, hence the cast; headers have no cell interface and so
        // get -1, as does a cell of another surface.
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (!cell || child->parent() == nullptr || child->parent()->object() != object())
            return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // x and y arrive in screen coordinates.
        const QPoint local = surface()->mapFromGlobal(QPoint(x, y));
        const charts::ChartGeometry& g = surface()->geometry();
        // Points outside the surface or outside the day columns, or a geometry with no column
        // width, give no cell.
        if (!surface()->rect().contains(local) || g.columnWidth <= 0 || local.x() < g.chartLeft ||
            local.x() >= g.chartRight)
            return nullptr;
        // A column spans the surface's full height, so the point picks the column and the row is
        // always the current one.
        return cellAt(surface()->currentRow(), g.columnAt(local.x()));
    }
    QAccessibleInterface* focusChild() const override {
        return surface()->hasFocus() ? currentChartCell(*surface()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Out-of-range rows or columns give null; a page with no rows has no cells at all.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return part(row * columnCount() + column,
                    [&] { return new ChartCellAccessible(surface(), row, column); });
    }
    // Header keys start after the last cell key, so headers and cells never share a slot in
    // parts_.
    QAccessibleInterface* columnHeader(int column) const {
        return part(childCount() + column,
                    [&] { return new ChartHeaderAccessible(surface(), column); });
    }
    int columnCount() const override { return columnCountOf; }
    int rowCount() const override { return rowCountOf(*surface()); }
    QString columnDescription(int column) const override {
        return charts::dayHeading(columnDay(*surface(), column));
    }
    QString rowDescription(int row) const override {
        const auto rhythms = charts::pageRhythms(surface()->page());
        // Out-of-range rows give empty text rather than indexing past the rhythm list.
        return row >= 0 && row < rowCount()
                   ? platform::toQString(engine::rhythmName(rhythms[static_cast<std::size_t>(row)]))
                   : QString();
    }
    // Matches selectedCells: one cell whenever the page has rows.
    int selectedCellCount() const override { return rowCount() > 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        QAccessibleInterface* current = currentChartCell(*surface());
        return current ? QList<QAccessibleInterface*>{current} : QList<QAccessibleInterface*>{};
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The selection follows the current row alone; requests to change it are refused.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to do here; announceChartDay drops the cells itself when values move.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    template <typename Make>
    QAccessibleInterface* part(int key, Make make) const {
        if (const auto found = parts_.constFind(key); found != parts_.constEnd())
            return QAccessible::accessibleInterface(*found);
        QAccessibleInterface* made = make();
        parts_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    // Mutable because cells are made on first use from const getters.
    mutable QHash<int, QAccessible::Id> parts_;
};

QList<QAccessibleInterface*> ChartCellAccessible::columnHeaderCells() const {
    // When the parent is not this table, for instance after the surface is gone, the cell lists no
    // header.
    auto* table = dynamic_cast<ChartTableAccessible*>(parent());
    return table ? QList<QAccessibleInterface*>{table->columnHeader(column_)}
                 : QList<QAccessibleInterface*>{};
}

QAccessibleInterface* chartFactory(const QString& className, QObject* object) {
    // The class-name match is what lets the static_cast below treat the object as a ChartSurface.
    if (className == QLatin1String(ChartSurface::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new ChartTableAccessible(static_cast<ChartSurface*>(object));
    return nullptr;
}

ChartTableAccessible* tableOf(ChartSurface& surface) {
    return dynamic_cast<ChartTableAccessible*>(QAccessible::queryAccessibleInterface(&surface));
}

} // namespace

void installChartAccessibility() {
    // The lambda runs only on the first call; later calls find the static already set.
    static const bool installed = [] {
        QAccessible::installFactory(chartFactory);
        return true;
    }();
    (void)installed;
}

QAccessibleInterface* currentChartCell(ChartSurface& surface) {
    ChartTableAccessible* table = tableOf(surface);
    // Null when the surface has no table interface or its page has no rows.
    return table ? table->cellAt(surface.currentRow(), charts::calculationColumn) : nullptr;
}

void announceChartDay(ChartSurface& surface) {
    // No assistive technology listening: nothing to rebuild or send.
    if (!QAccessible::isActive())
        return;
    ChartTableAccessible* table = tableOf(surface);
    if (!table)
        return;
    // New cells, so a screen reader sees a new object take the focus and says its values.
    table->forgetCells();
    // The reset tells a screen reader that every cell it held is gone.
    QAccessibleTableModelChangeEvent reset(&surface,
                                          QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    QAccessibleInterface* current = currentChartCell(surface);
    if (!current)
        return;
    QAccessibleEvent descendant(&surface, QAccessible::ActiveDescendantChanged);
    // The child number is the cell's row-major index, as indexOfChild counts it.
    descendant.setChild(table->indexOfChild(current));
    QAccessible::updateAccessibility(&descendant);
    // A focus event only when the surface holds the keyboard focus, so a chart in the background
    // stays quiet.
    if (surface.hasFocus()) {
        QAccessibleEvent focus(current, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace cyclora::app
