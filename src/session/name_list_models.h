#pragma once
// The group and person lists of every window, as models over the session's database: nothing is
// copied, so a group of any size is listed at once. Both start afresh when the database changes.
#include <QAbstractListModel>

namespace cyclora::session {

class Session;

// The group names in database order, each with its icon.
class GroupListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit GroupListModel(const Session& session, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // After the groups changed without the session saying so (an editor's own work in progress).
    void refill();

private:
    const Session& session_;
};

// The persons' names of one group, in the group's order, each with its icon.
class PersonListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit PersonListModel(const Session& session, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    int group() const { return group_; }
    // Lists that group (again: also after its persons changed).
    void showGroup(int group);

private:
    const Session& session_;
    int group_ = -1;
};

} // namespace cyclora::session
