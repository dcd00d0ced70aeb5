#pragma once
// The lists of the names windows: rows 16 pixels high, each an icon of the small image list at
// (left + 1, top) and its text at (left + 20, top + 2). Groups show icon 4, 5 or 11 by position,
// persons icon 12 or 13 by the sex letter (the models are the session's name lists).
#include <QAbstractItemView>
#include <QStyledItemDelegate>

class QListView;

namespace cyclora::namesdb::ui {

class IconListDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

QListView* makeIconList(QWidget* parent, const char* objectName, const QString& accessibleName,
                        QAbstractItemView::SelectionMode mode, QAbstractItemModel* model);

// The focused row, -1 when there is none.
int currentRow(const QListView& list);
// Makes row the focused and only selected row, without the list's change signals.
void selectRow(QListView& list, int row);
// The selected rows in ascending order.
QList<qsizetype> selectedRows(const QListView& list);

} // namespace cyclora::namesdb::ui
