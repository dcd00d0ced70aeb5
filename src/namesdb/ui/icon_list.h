#pragma once
// The lists of the names windows: rows 16 pixels high, each an icon of the small image list at
// (left + 1, top) and its text at (left + 20, top + 2). Groups show icon 4, 5 or 11 by position,
// persons icon 12 or 13 by the sex letter. The models read the live database on demand, so a
// group of any size is listed at once.
#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QIcon>
#include <QList>
#include <QStyledItemDelegate>

class QListView;

namespace cyclora::namesdb {
class NamesDatabase;
}

namespace cyclora::namesdb::ui {

class IconListDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The group names in database order. Call refill() after the groups changed.
class GroupListModel final : public QAbstractListModel {
public:
    GroupListModel(const NamesDatabase& database, const QList<QIcon>& icons, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void refill();

private:
    const NamesDatabase& database_;
    const QList<QIcon>& icons_;
};

// The persons' names of one group, in the group's order. Call showGroup() after it changed.
class PersonListModel final : public QAbstractListModel {
public:
    PersonListModel(const NamesDatabase& database, const QList<QIcon>& icons, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void showGroup(int group);

private:
    const NamesDatabase& database_;
    const QList<QIcon>& icons_;
    int group_ = -1;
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
