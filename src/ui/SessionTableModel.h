// The connected-users list as a table over the host's list: one row per
// logged-in session, in order of first login. The first column is the
// list's line ("ID - NAME - address"); the others (connected since, current
// file, speed, progress) are refreshed from the session monitor once a
// second. Each row keeps its session's number, so a view can follow the
// session itself rather than a row position.
#pragma once

#include "access/ConnectedUsers.h"
#include "common/Observers.h"
#include "core/Language.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QVector>

namespace server {
class THost;
}

namespace ui {

class TSessionTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum TColumn { colSession, colSince, colFile, colSpeed, colProgress, kColumnCount };
    // What each column sorts by (numbers where the column shows numbers).
    static constexpr int SortRole = Qt::UserRole;
    // The row's session number.
    static constexpr int SessionRole = Qt::UserRole + 1;
    // The transfer's progress 0..100, or -1 without one (for the bar).
    static constexpr int ProgressRole = Qt::UserRole + 2;

    TSessionTableModel(server::THost& host, const core::TLanguage& language,
                       QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The file, speed and progress of every row, as the monitor sees them now.
    void Refresh();
    // Column captions from the language file.
    void LoadTexts();
    int32_t SessionId(int row) const;

  signals:
    // Around the removal of a session's row: a view keeps its selection on
    // the session rather than on whichever row moves into its place.
    void SessionLeaving(int32_t session);
    void SessionLeft(int32_t session);

  private:
    struct TRow {
        QString Line;
        int32_t Session = 0;
        QDateTime Since;
        QString File;
        QString SpeedText;
        double Speed = 0;
        int Progress = -1;
    };
    TRow MakeRow(size_t row) const;
    QVariant Display(const TRow& row, int column) const;
    QVariant SortKey(const TRow& row, int column) const;

    server::THost& host_;
    const core::TLanguage& language_;
    // The rows as the view last heard of them: the list notifies after each
    // change, and Qt's begin/end calls need the rows as they were.
    QVector<TRow> rows_;
    QStringList captions_;
    common::TSubscription added_, changed_, removed_;
};

} // namespace ui
