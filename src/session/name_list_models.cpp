/*
 * Both models read the session's database afresh on every rowCount and data call and keep only a
 * row index, never a copy. A change to the database resets each model so that views query again.
 * GroupListModel resets with nothing to change. PersonListModel resets while re-applying its
 * current group index, so a group that no longer exists lists no rows.
 */
#include "session/name_list_models.h"

#include "artwork/artwork.h"
#include "session/session.h"

namespace cyclora::session {

GroupListModel::GroupListModel(const Session& session, QObject* parent)
    : QAbstractListModel(parent), session_(session) {
    // Rows come from the database at query time, so a reset is all a database change needs here.
    connect(&session, &Session::databaseChanged, this, &GroupListModel::refill);
}

int GroupListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(session_.database().groupCount());
}

QVariant GroupListModel::data(const QModelIndex& index, int role) const {
    // A row beyond the current group count gives an empty QVariant rather than reaching group().
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return session_.database().group(index.row()).name;
    if (role == Qt::DecorationRole)
        return artwork::smallWeatherIcons().value(artwork::groupImage(index.row()));
    return {};
}

void GroupListModel::refill() {
    beginResetModel();
    endResetModel();
}

PersonListModel::PersonListModel(const Session& session, QObject* parent)
    : QAbstractListModel(parent), session_(session) {
    // Showing the same group again resets the model; if group_ is now out of range, rowCount gives
    // 0.
    connect(&session, &Session::databaseChanged, this, [this] { showGroup(group_); });
}

int PersonListModel::rowCount(const QModelIndex& parent) const {
    const namesdb::NamesDatabase& database = session_.database();
    // group_ starts at -1, so a model with no group shown lists nothing.
    if (parent.isValid() || group_ < 0 || group_ >= database.groupCount())
        return 0;
    return static_cast<int>(database.group(group_).persons.size());
}

QVariant PersonListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const namesdb::Person& person = session_.database().group(group_).persons.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return person.name().toString();
    if (role == Qt::DecorationRole)
        return artwork::smallWeatherIcons().value(artwork::personImage(person.female()));
    return {};
}

void PersonListModel::showGroup(int group) {
    // The index changes inside the reset bracket, so attached views drop their rows before
    // rowCount answers for the new group.
    beginResetModel();
    group_ = group;
    endResetModel();
}

} // namespace cyclora::session
