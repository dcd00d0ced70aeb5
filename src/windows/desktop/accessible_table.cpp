/*
 * Exposes a painted widget to screen readers as a table. makeAccessibleTable attaches the caller's
 * AccessibleTable functions to the widget as a child object, and installs, once, a factory that
 * builds a TableAccessible for any widget carrying one. The table answers counts, headers, the
 * current cell and hit tests by calling those functions. It makes cell and column-header objects
 * on demand, registers them with QAccessible, and caches them by key until announceNewValues drops
 * them. Parts reach the functions only through a guarded pointer to the widget, so they turn
 * invalid rather than dangling once it is gone.
 */
#include "windows/desktop/accessible_table.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace cyclora::platform {

namespace {

// The table's functions, kept by the widget as a child so they live as long as it does.
class TableSource final : public QObject {
public:
    // Parenting to the widget deletes the functions together with it.
    TableSource(AccessibleTable functions, QWidget* widget)
        : QObject(widget), table(std::move(functions)) {}
    AccessibleTable table;
};

// A linear scan of the widget's children; the first source found is used.
TableSource* sourceOf(const QWidget* widget) {
    if (!widget)
        return nullptr;
    // No qobject_cast: the class has no meta-object of its own.
    for (QObject* child : widget->children())
        if (auto* source = dynamic_cast<TableSource*>(child))
            return source;
    return nullptr;
}

// Cells and headers know their table only through the widget: one kept by a screen reader after
// the widget went is merely invalid.
class TablePart : public QAccessibleInterface {
public:
    TablePart(QWidget* widget, int row, int column) : widget_(widget), row_(row), column_(column) {}

    // A part stays valid only while its widget exists and still carries a source.
    bool isValid() const override { return source() != nullptr; }
    // Parts are not QObjects, so there is none to give.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return widget_ ? widget_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return widget_ ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    // A header (row -1) reports row 0's cell rectangle; e.g. the header of column 2 gives cell (0,
    // 2)'s rectangle, mapped to screen coordinates.
    QRect rect() const override {
        const TableSource* s = source();
        if (!s || !s->table.cellRect)
            return {};
        const QRect local = s->table.cellRect(std::max(row_, 0), column_);
        return {widget_->mapToGlobal(local.topLeft()), local.size()};
    }

protected:
    const TableSource* source() const { return sourceOf(widget_.data()); }

    QPointer<QWidget> widget_;
    int row_; // -1 for a column header
    int column_;
};

class ColumnHeaderAccessible final : public TablePart {
public:
    ColumnHeaderAccessible(QWidget* widget, int column) : TablePart(widget, -1, column) {}

    QString text(QAccessible::Text t) const override {
        const TableSource* s = source();
        return s && t == QAccessible::Name && s->table.columnHeader ? s->table.columnHeader(column_)
                                                                    : QString();
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override { return {}; }
};

class CellAccessible final : public TablePart, public QAccessibleTableCellInterface {
public:
    using TablePart::TablePart;

    QString text(QAccessible::Text t) const override {
        const TableSource* s = source();
        return s && t == QAccessible::Name ? s->table.cellName(row_, column_) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // Only the current cell is selected, and it is also focused only while the widget has the
    // focus.
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        state.readOnly = true;
        if (isSelected()) {
            state.selected = true;
            state.focused = widget_->hasFocus();
        }
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        const TableSource* s = source();
        return s && row_ == s->table.currentRow() && column_ == s->table.currentColumn();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }
};

class TableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Table) {}
    ~TableAccessible() override { forgetParts(); }

    // Not checked for null: the factory makes a TableAccessible only for a widget that has a
    // source.
    const AccessibleTable& table() const { return sourceOf(widget())->table; }

    // Cells are made when first asked for and kept until the values move.
    void forgetParts() {
        // Deleting by id also unregisters each part. Any part a reader still holds is gone after
        // this.
        for (const QAccessible::Id id : std::as_const(parts_))
            QAccessible::deleteAccessibleInterface(id);
        parts_.clear();
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Only cells count as children; headers are cached under keys starting at this count.
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Row-major: with 3 columns, index 7 is row 2, column 1.
        return cellAt(index / columnCount(), index % columnCount());
    }
    // Searches only the cache, so a cell never made yet gives -1. Header keys, at childCount or
    // above, never report an index.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = parts_.constBegin(); it != parts_.constEnd(); ++it)
            if (it.key() < childCount() && QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    // Maps the screen point into the widget and tests cells in row-major order; the first
    // rectangle containing it wins. Without a cellRect function, nothing is found.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < columnCount(); ++column)
                if (table().cellRect && table().cellRect(row, column).contains(local))
                    return cellAt(row, column);
        return nullptr;
    }
    // Reports the current cell only while the widget has the focus; a current position out of
    // range gives nothing.
    QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? cellAt(table().currentRow(), table().currentColumn())
                                    : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return part(row * columnCount() + column,
                    [&] { return new CellAccessible(widget(), row, column); });
    }
    // Headers are keyed after all cells; e.g. with 4 rows and 3 columns, cells use keys 0 to 11,
    // and column 1's header uses 13.
    QAccessibleInterface* columnHeaderCell(int column) const {
        if (!table().columnHeader || column < 0 || column >= columnCount())
            return nullptr;
        return part(childCount() + column,
                    [&] { return new ColumnHeaderAccessible(widget(), column); });
    }
    int columnCount() const override { return table().columnCount(); }
    int rowCount() const override { return table().rowCount(); }
    QString columnDescription(int column) const override {
        return table().columnHeader ? table().columnHeader(column) : QString();
    }
    QString rowDescription(int row) const override {
        return table().rowHeader ? table().rowHeader(row) : QString();
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    // The selection is at most the current cell; rows and columns are never selected, and changing
    // the selection is refused below.
    QList<QAccessibleInterface*> selectedCells() const override {
        QAccessibleInterface* current = cellAt(table().currentRow(), table().currentColumn());
        return current ? QList<QAccessibleInterface*>{current} : QList<QAccessibleInterface*>{};
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Returns the cached part for the key, or makes, registers and caches one. The cache is
    // mutable so const queries can fill it.
    template <typename Make>
    QAccessibleInterface* part(int key, Make make) const {
        if (const auto found = parts_.constFind(key); found != parts_.constEnd())
            return QAccessible::accessibleInterface(*found);
        QAccessibleInterface* made = make();
        parts_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    mutable QHash<int, QAccessible::Id> parts_;
};

// Empty when the parent is not a TableAccessible or the table has no column-header function.
QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
    auto* owner = dynamic_cast<TableAccessible*>(parent());
    QAccessibleInterface* header = owner ? owner->columnHeaderCell(column_) : nullptr;
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

QAccessibleInterface* tableFactory(const QString&, QObject* object) {
    if (object && object->isWidgetType() && sourceOf(static_cast<QWidget*>(object)))
        return new TableAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

TableAccessible* tableOf(QWidget& widget) {
    return dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(&widget));
}

} // namespace

// Qt keeps one interface per object, so it is deleted here to make the next query ask the
// factories again.
void forgetAccessible(QWidget& widget) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void makeAccessibleTable(QWidget& widget, AccessibleTable table) {
    static const bool installed = [] {
        QAccessible::installFactory(tableFactory);
        return true;
    }();
    (void)installed;
    // Owned by the widget. The old interface is dropped after this, so the next query builds a
    // TableAccessible.
    new TableSource(std::move(table), &widget);
    forgetAccessible(widget);
}

// Null when the widget is not an accessible table or its current position lies outside the table.
QAccessibleInterface* currentAccessibleCell(QWidget& widget) {
    TableAccessible* table = tableOf(widget);
    return table ? table->cellAt(table->table().currentRow(), table->table().currentColumn())
                 : nullptr;
}

static void announceCurrentCellNow(QWidget& widget) {
    TableAccessible* table = tableOf(widget);
    QAccessibleInterface* current = currentAccessibleCell(widget);
    if (!table || !current)
        return;
    QAccessibleEvent descendant(&widget, QAccessible::ActiveDescendantChanged);
    // cellAt just cached the current cell, so indexOfChild finds its index.
    descendant.setChild(table->indexOfChild(current));
    QAccessible::updateAccessibility(&descendant);
    // The focus event goes out only while the widget itself has the focus.
    if (widget.hasFocus()) {
        QAccessibleEvent focus(current, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void announceCurrentCell(QWidget& widget) {
    // Nothing is queued while no assistive technology is active.
    if (!QAccessible::isActive())
        return;
    // After the widget's own focus event, which Qt sends once focusInEvent has run: the cell is
    // then the last to take the focus, and what a screen reader says.
    QMetaObject::invokeMethod(
        &widget,
        [target = QPointer<QWidget>(&widget)] {
            // The guarded pointer turns null if the widget is deleted before the queued call runs.
            if (target)
                announceCurrentCellNow(*target);
        },
        Qt::QueuedConnection);
}

void announceNewValues(QWidget& widget) {
    if (!QAccessible::isActive())
        return;
    // Cached cells would keep old names, so they are dropped before the reset tells readers to ask
    // again.
    if (TableAccessible* table = tableOf(widget))
        table->forgetParts();
    QAccessibleTableModelChangeEvent reset(&widget, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    announceCurrentCell(widget);
}

} // namespace cyclora::platform
