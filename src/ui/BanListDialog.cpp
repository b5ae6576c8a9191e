/*
 * Shows the host's IP bans in a two-column, read-only table and lets the operator lift one. Reload
 * rebuilds every row from host_.Bans() and disables Unban, which the selection handler enables
 * only while a row is selected. UnbanSelected reads the address from column 0 of the selected row,
 * passes it to the host, then reloads, so the table shows what the host holds after the change.
 */
#include "ui/BanListDialog.h"

#include "core/LanguageKeys.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace ui {

namespace lang = core::lang;

TfrmBans::TfrmBans(server::THost& host, const core::TLanguage& language, QWidget* parent)
    : QDialog(parent), host_(host), language_(language) {
    setObjectName("frmBans");
    auto text = [this](const core::TLangKey& key) {
        return QString::fromStdString(language_.Text(key));
    };
    setWindowTitle(text(lang::sBans));
    list_ = new QTableWidget(0, 2, this);
    list_->setObjectName("lstBans");
    list_->setHorizontalHeaderLabels({text(lang::sIP), text(lang::sBanUntil)});
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setColumnWidth(0, 200);
    list_->verticalHeader()->hide();
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    unban_ = new QPushButton(text(lang::sUnban), this);
    close_ = new QPushButton(text(lang::sClose), this);
    // Unban never takes Enter; Enter closes the dialog through the default Close button.
    unban_->setAutoDefault(false);
    close_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(unban_);
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(420, 300);
    connect(unban_, &QPushButton::clicked, this, [this] { UnbanSelected(); });
    connect(close_, &QPushButton::clicked, this, [this] { accept(); });
    connect(list_, &QTableWidget::itemSelectionChanged, this,
            [this] { unban_->setEnabled(!list_->selectedItems().isEmpty()); });
    // Reload also leaves Unban disabled until a row is picked.
    Reload();
}

void TfrmBans::Reload() {
    // Clearing the rows first means repeated reloads never duplicate entries.
    list_->setRowCount(0);
    for (const access_control::TIpBan& ban : host_.Bans()) {
        const int row = list_->rowCount();
        list_->insertRow(row);
        list_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(ban.Address)));
        const QString until =
            ban.Until == 0
                ? QString::fromStdString(language_.Text(lang::sBanForGood))
                : QDateTime::fromSecsSinceEpoch(ban.Until).toString("yyyy-MM-dd HH:mm:ss");
        list_->setItem(row, 1, new QTableWidgetItem(until));
    }
    unban_->setEnabled(false);
}

void TfrmBans::UnbanSelected() {
    const QList<QTableWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) return;
    // With whole-row single selection, every selected item lies in one row. The first item gives
    // that row, and column 0 holds its address whichever cell was clicked.
    const std::string address = list_->item(selected.first()->row(), 0)->text().toStdString();
    host_.Unban(address);
    Reload();
}

} // namespace ui
