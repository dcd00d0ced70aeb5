/*
 * Paints each row of the names windows' lists by hand and supplies helpers those windows use to
 * read and set the current and selected rows. The delegate paints the background, a 16-by-16 icon,
 * one line of text and the focus frame, and reports a fixed row height; makeIconList relies on
 * that by turning on uniform item sizes. selectRow changes the selection with the selection
 * model's signals blocked, so callers that react to currentRowChanged must run their own update
 * afterwards.
 */
#include "windows/names/icon_list.h"

#include "windows/desktop/input_habits.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace cyclora::namesdb::ui {

namespace {
// Every row has this height, which matches the 16-pixel icon that paint draws.
constexpr int rowHeight = 16;
}

void IconListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QRect rect = option.rect;
    painter->save();
    // The whole row is filled, so the selection colour lies behind the icon as well as the text.
    painter->fillRect(rect, selected ? option.palette.highlight() : option.palette.base());
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    icon.paint(painter, QRect(rect.left() + 1, rect.top(), 16, 16));
    painter->setFont(option.font);
    painter->setPen(selected ? option.palette.highlightedText().color()
                             : option.palette.text().color());
    // The text starts 20 pixels in, past the icon, and 2 pixels down; in a 16-pixel row that
    // leaves 14 pixels for its single line.
    const QRect textRect(rect.left() + 20, rect.top() + 2, rect.width() - 20, rect.height() - 2);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        // Only the QStyleOption part of the item option is copied into the focus option: state,
        // rect, palette and the rest.
        focus.QStyleOption::operator=(option);
        // Telling the style the fill colour lets it draw a frame that shows against the selection
        // or the base colour just painted.
        focus.backgroundColor =
            selected ? option.palette.highlight().color() : option.palette.base().color();
        // Falls back to the application style when the option carries no widget.
        const QWidget* widget = option.widget;
        (widget ? widget->style() : QApplication::style())
            ->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    // Restoring undoes the font and pen changes, so they do not carry over to the next row
    // painted.
    painter->restore();
}

QSize IconListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // The width comes from the option and only the height is fixed, so each row is 16 pixels
    // whatever the font.
    return {option.rect.width(), rowHeight};
}

QListView* makeIconList(QWidget* parent, const char* objectName, const QString& accessibleName,
                        QAbstractItemView::SelectionMode mode, QAbstractItemModel* model) {
    auto* list = new QListView(parent);
    list->setObjectName(QString::fromLatin1(objectName));
    list->setAccessibleName(accessibleName);
    list->setModel(model);
    list->setItemDelegate(new IconListDelegate(list));
    list->setUniformItemSizes(true); // rows are measured once: large groups list at once
    list->setSelectionMode(mode);
    // Rows cannot be edited in place; names change only through the windows' dialogs.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setIconSize(QSize(16, 16));
    platform::ignoreWheelUnlessFocused(*list);
    return list;
}

int currentRow(const QListView& list) {
    const QModelIndex index = list.selectionModel()->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void selectRow(QListView& list, int row) {
    QItemSelectionModel* selection = list.selectionModel();
    // With the selection model blocked, currentRowChanged does not fire, so a window's handler is
    // not re-entered while that window is setting rows itself.
    const QSignalBlocker blocker(selection);
    // A row outside the model, e.g. -1, gives an invalid index; the view is then not scrolled.
    const QModelIndex index = list.model()->index(row, 0);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    if (index.isValid())
        list.scrollTo(index);
    // The view misses the blocked signals, so its viewport is repainted explicitly to show the new
    // selection.
    list.viewport()->update();
}

QList<qsizetype> selectedRows(const QListView& list) {
    QList<qsizetype> rows;
    for (const QModelIndex& index : list.selectionModel()->selectedIndexes())
        rows.append(index.row());
    // selectedIndexes follows the selection ranges rather than the row order, so the rows are
    // sorted; selecting row 5 and then row 2 gives {2, 5}.
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace cyclora::namesdb::ui
