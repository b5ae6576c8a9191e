// The connected-users list (UserBox) as a Qt list model over the host's
// list: one row per logged-in session, "ID - NAME - address".
#pragma once

#include "access/ConnectedUsers.h"
#include "common/Observers.h"

#include <QAbstractListModel>
#include <QStringList>

namespace ui {

class TUserListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit TUserListModel(access_control::TConnectedUsers& users, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    access_control::TConnectedUsers& users_;
    // The lines as the view last heard of them: the list notifies after each
    // change, and Qt's begin/end calls need the rows as they were.
    QStringList lines_;
    common::TSubscription added_, changed_, removed_;
};

} // namespace ui
