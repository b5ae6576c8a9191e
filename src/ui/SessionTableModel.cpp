/*
 * Mirrors the host's connected-users list as a Qt table model. The constructor copies every row
 * already in the list, then subscribes to the list's add, change and remove notifications and
 * replays each one into rows_ between Qt's begin and end calls. A list change only refreshes the
 * line text. The file, speed and progress columns are filled by Refresh from the session monitor,
 * and the connection time is fixed when a row is made. Display and SortKey give each column its
 * shown text and its sort value, and data hands the roles to them.
 */
#include "ui/SessionTableModel.h"

#include "core/LanguageKeys.h"
#include "server/Host.h"

namespace ui {

namespace lang = core::lang;

TSessionTableModel::TSessionTableModel(server::THost& host, const core::TLanguage& language,
                                       QObject* parent)
    : QAbstractTableModel(parent), host_(host), language_(language) {
    auto& users = host_.Users();
    for (size_t i = 0; i < users.Count(); ++i)
        rows_.append(MakeRow(i));
    added_ = users.RowAdded.Add([this](size_t row) {
        const int r = static_cast<int>(row);
        // The list reports the index of the row it just added, so rows_ gains the row only between
        // begin and end, and views see the old count until then.
        beginInsertRows(QModelIndex(), r, r);
        rows_.insert(r, MakeRow(row));
        endInsertRows();
    });
    changed_ = users.RowChanged.Add([this](size_t row) {
        const int r = static_cast<int>(row);
        // Only the line text is taken from the list, so only the session column is announced as
        // changed.
        rows_[r].Line = QString::fromStdString(host_.Users().At(row).Line);
        emit dataChanged(index(r, colSession), index(r, colSession));
    });
    removed_ = users.RowRemoved.Add([this](size_t row) {
        const int r = static_cast<int>(row);
        // The session number is read before the row goes, so both signals can still name it once
        // the row is removed.
        const int32_t session = rows_[r].Session;
        emit SessionLeaving(session);
        beginRemoveRows(QModelIndex(), r, r);
        rows_.removeAt(r);
        endRemoveRows();
        emit SessionLeft(session);
    });
    LoadTexts();
}

TSessionTableModel::TRow TSessionTableModel::MakeRow(size_t row) const {
    const access_control::TConnectedUser& user = host_.Users().At(row);
    TRow made;
    made.Line = QString::fromStdString(user.Line);
    made.Session = user.Session.ID;
    // Since is moved back by how long the socket has been connected on the monitor's clock. With
    // Now 10000 and ConnectedSince 4000 it lands six seconds before the current time. With no
    // socket for the row it stays at the current time.
    made.Since = QDateTime::currentDateTime();
    if (const ftp::TFtpCtrlSocket* client = host_.Monitor().SessionOf(row))
        made.Since = made.Since.addMSecs(-(host_.Monitor().Now() - client->ConnectedSince));
    return made;
}

void TSessionTableModel::LoadTexts() {
    // The first caption joins three texts with " - ", in the same shape as the session column's
    // line.
    captions_ = {QString::fromStdString(language_.Text(lang::sIDNum) + " - " +
                                        language_.Text(lang::sUsername) + " - " +
                                        language_.Text(lang::sIP)),
                 QString::fromStdString(language_.Text(lang::sSince)),
                 QString::fromStdString(language_.Text(lang::sCurrentFile)),
                 QString::fromStdString(language_.Text(lang::sSpeed)),
                 QString::fromStdString(language_.Text(lang::sProgress))};
    // Announcing every column lets an open view redraw its whole header after the texts are
    // reloaded.
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

void TSessionTableModel::Refresh() {
    // With no rows, the dataChanged range below would end at row -1.
    if (rows_.isEmpty()) return;
    auto& monitor = host_.Monitor();
    const int64_t now = monitor.Now();
    for (int r = 0; r < rows_.size(); ++r) {
        // Every row is measured against the same Now reading.
        const server::TSessionDetails d = monitor.Details(static_cast<size_t>(r), now);
        TRow& row = rows_[r];
        // An idle session shows no speed text and sorts with speed 0, whatever rate the monitor
        // reports for it.
        const bool moving = d.Status != server::TSessionStatus::Idle;
        row.File = QString::fromStdString(d.File);
        row.Speed = moving ? d.Speed : 0;
        row.SpeedText = moving ? QString::fromStdString(d.Text.Speed) : QString();
        // An upload has no size to measure against: no bar.
        row.Progress = moving && d.Progress ? *d.Progress : -1;
    }
    // One signal covers the file through progress columns of all rows. The session and since
    // columns are not touched by Refresh.
    emit dataChanged(index(0, colFile), index(static_cast<int>(rows_.size()) - 1, colProgress));
}

int TSessionTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TSessionTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

int32_t TSessionTableModel::SessionId(int row) const {
    // A row outside the list, such as -1, gives session 0.
    return row >= 0 && row < rows_.size() ? rows_[row].Session : 0;
}

QVariant TSessionTableModel::Display(const TRow& row, int column) const {
    switch (column) {
    case colSession:
        return row.Line;
    case colSince:
        // A connection made today shows only its time. An older one adds the date in
        // year-month-day form.
        return row.Since.date() == QDate::currentDate() ? row.Since.toString("HH:mm:ss")
                                                        : row.Since.toString("yyyy-MM-dd HH:mm:ss");
    case colFile:
        return row.File;
    case colSpeed:
        return row.SpeedText;
    case colProgress:
        // Progress -1 shows an empty cell, and 42 shows "42%".
        return row.Progress >= 0 ? QString("%1%").arg(row.Progress) : QString();
    }
    return {};
}

QVariant TSessionTableModel::SortKey(const TRow& row, int column) const {
    switch (column) {
    case colSession:
        // The session column sorts by session number rather than by its line text, and the since
        // column by milliseconds, so the order is numeric.
        return row.Session;
    case colSince:
        return row.Since.toMSecsSinceEpoch();
    case colFile:
        return row.File;
    case colSpeed:
        return row.Speed;
    case colProgress:
        return row.Progress;
    }
    return {};
}

QVariant TSessionTableModel::data(const QModelIndex& index, int role) const {
    // Invalid indexes and rows past the end give an empty QVariant.
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const TRow& row = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return Display(row, index.column());
    case Qt::ToolTipRole:
        // A path cut to fit the column is read whole here.
        return index.column() == colFile && !row.File.isEmpty() ? QVariant(row.File) : QVariant();
    case SortRole:
        return SortKey(row, index.column());
    case SessionRole:
        return row.Session;
    case ProgressRole:
        return row.Progress;
    case Qt::TextAlignmentRole:
        // Only the speed column is right-aligned. Every other column keeps the view's default
        // alignment.
        return index.column() == colSpeed ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                          : QVariant();
    }
    return {};
}

QVariant TSessionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display text comes from captions_. Everything else goes to the base class,
    // which numbers the rows of a vertical header.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= captions_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return captions_[section];
}

} // namespace ui
