// The "User Info" page: the connected-users list with its menu (Disconnect
// User, Ban IP, Abort Transfer), the machine's addresses (a click copies
// one), and the details of the selected session, refreshed every second
// and at once on selection. Every value comes from the host's session
// monitor; every action is one of the host's operations.
#pragma once

#include "core/Language.h"
#include "server/Host.h"
#include "server/SessionDetails.h"

#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace ui {

class TUserListModel;

class TUserInfoPage : public QWidget {
    Q_OBJECT
  public:
    TUserInfoPage(server::THost& host, const core::TLanguage& language, QWidget* parent = nullptr);

    // Captions and initial field texts from the language file.
    void LoadTexts();
    // The machine's addresses, as listed at the last server start.
    void RefreshAddresses();
    // The details of the selected row (the idle values without one).
    void RefreshDetails();

    QListView* UserBox() const { return userBox_; }
    QListWidget* IpBox() const { return ipBox_; }
    QMenu* UserMenu() const { return userMenu_; }
    QAction* DisconnectAction() const { return disconnect_; }
    QAction* BanAction() const { return ban_; }
    QAction* AbortAction() const { return abort_; }
    // The selected row, or -1.
    int SelectedRow() const;
    // The field texts as shown, by caption key (for tests and screenshots).
    QString FieldText(const char* key) const;
    int Progress() const { return progress_->value(); }

  private:
    struct TField {
        const core::TLangKey* Caption; // null: a field without a caption
        QLabel* Label;
        QLabel* Value;
    };
    void Show(const server::TSessionDetails& details);
    // What Disconnect leaves: no transfer shown.
    void ShowNoTransfer();
    void UpdateMenu();
    QLabel* Value(const char* key) const;

    server::THost& host_;
    const core::TLanguage& language_;
    TUserListModel* model_;
    QListView* userBox_;
    QLabel* columns_;
    QLabel* ipCaption_;
    QLabel* ipNote_;
    QListWidget* ipBox_;
    QProgressBar* progress_;
    QMenu* userMenu_;
    QAction* disconnect_;
    QAction* ban_;
    QAction* abort_;
    QTimer tick_;
    std::vector<TField> fields_;
};

} // namespace ui
