/*
 * Mirrors the host's connected-users lines in a QStringList that a Qt list view reads. The lines
 * are copied once at construction. After that, each RowAdded, RowChanged or RowRemoved
 * notification applies one row change inside Qt's matching begin/end calls or dataChanged. The
 * three subscriptions are kept in members for the model's lifetime.
 */
#include "ui/UserListModel.h"

namespace ui {

TUserListModel::TUserListModel(access_control::TConnectedUsers& users, QObject* parent)
    : QAbstractListModel(parent), users_(users) {
    for (const auto& line : users_.Lines())
        lines_.append(QString::fromStdString(line));
    // The new row is inserted at the same index it has in users_, which keeps lines_ in the same
    // order as the host's list.
    added_ = users_.RowAdded.Add([this](size_t row) {
        const int r = static_cast<int>(row);
        beginInsertRows(QModelIndex(), r, r);
        lines_.insert(r, QString::fromStdString(users_.At(row).Line));
        endInsertRows();
    });
    changed_ = users_.RowChanged.Add([this](size_t row) {
        const int r = static_cast<int>(row);
        lines_[r] = QString::fromStdString(users_.At(row).Line);
        // Both ends of the range are the same index, so only that one row is repainted.
        emit dataChanged(index(r), index(r));
    });
    removed_ = users_.RowRemoved.Add([this](size_t row) {
        const int r = static_cast<int>(row);
        beginRemoveRows(QModelIndex(), r, r);
        lines_.removeAt(r);
        endRemoveRows();
    });
}

int TUserListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant TUserListModel::data(const QModelIndex& index, int role) const {
    // Only the display role is served; an invalid or out-of-range index gets an empty QVariant.
    if (!index.isValid() || index.row() >= lines_.size() || role != Qt::DisplayRole) return {};
    return lines_[index.row()];
}

} // namespace ui
