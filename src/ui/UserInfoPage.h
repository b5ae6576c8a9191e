// The "User Info" page: the session table (the connected-users list with
// its columns, sortable) with its menu (Disconnect User, Ban IP for a
// chosen time, Abort Transfer), the machine's addresses (a click copies
// one), and the details of the selected session, refreshed every second
// and at once on selection. The selection follows the session, not a row:
// it stays across updates and sorts, and when the selected session leaves
// nothing is selected. Every value comes from the host's session monitor;
// every action is one of the host's operations, the destructive ones asked
// first.
#pragma once

#include "core/Language.h"
#include "server/Host.h"
#include "server/SessionDetails.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace ui {

class TElidedLabel;
class TSessionTableModel;

class TUserInfoPage : public QWidget {
    Q_OBJECT
  public:
    TUserInfoPage(server::THost& host, const core::TLanguage& language, QWidget* parent = nullptr);

    // Captions and initial field texts from the language file.
    void LoadTexts();
    // The machine's addresses, as listed at the last server start.
    void RefreshAddresses();
    // The table's columns and the details of the selected row (the idle
    // values without one).
    void Refresh();

    // Asks before a destructive action (ConfirmAction by default); true:
    // go ahead. Tests answer it.
    std::function<bool(const QString& question)> Confirm;

    QTableView* UserBox() const { return userBox_; }
    QListWidget* IpBox() const { return ipBox_; }
    QMenu* UserMenu() const { return userMenu_; }
    QAction* DisconnectAction() const { return disconnect_; }
    // The Ban IP item opens the lengths: 15 minutes, 1 hour, 1 day, for good.
    QAction* BanAction() const { return banMenu_->menuAction(); }
    QAction* BanFor(int minutes) const;
    QAction* AbortAction() const { return abort_; }
    // The selected session's row in the host's list, or -1.
    int SelectedRow() const;
    int32_t SelectedSession() const { return selected_; }
    // Selects the session's row in the table (as a click would).
    void SelectSession(int32_t session);
    // The field texts as shown, by caption key (for tests and screenshots).
    QString FieldText(const char* key) const;
    QWidget* Field(const char* key) const;
    int Progress() const { return progress_->value(); }

  private:
    struct TField {
        const core::TLangKey* Caption; // null: a field without a caption
        QLabel* Label;
        TElidedLabel* Value;
    };
    void BuildTable();
    QLayout* BuildDetails();
    void Show(const server::TSessionDetails& details);
    // What Disconnect leaves: no transfer shown.
    void ShowNoTransfer();
    void UpdateMenu();
    void SelectionChanged();
    // After rows left: the selection stays on its session, or goes.
    void KeepSelection();
    void DisconnectSelected();
    void BanSelected(int minutes);
    TElidedLabel* Value(const char* key) const;

    server::THost& host_;
    const core::TLanguage& language_;
    TSessionTableModel* model_;
    QSortFilterProxyModel* sorted_;
    QTableView* userBox_;
    QLabel* ipCaption_;
    QLabel* ipNote_;
    QListWidget* ipBox_;
    QProgressBar* progress_;
    QMenu* userMenu_;
    QMenu* banMenu_;
    QAction* disconnect_;
    QAction* abort_;
    std::vector<std::pair<int, QAction*>> banFor_;
    QTimer tick_;
    std::vector<TField> fields_;
    // The session the operator selected; 0: none.
    int32_t selected_ = 0;
    // A row is leaving: what the view does to the selection meanwhile is
    // not the operator's choice.
    bool leaving_ = false;
};

} // namespace ui
