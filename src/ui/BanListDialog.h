// The addresses banned one by one (by the operator or after failed logins),
// each with the end of its ban, and Unban for the selected one. Built from
// the host each time it opens; Unban applies at once.
#pragma once

#include "core/Language.h"
#include "server/Host.h"

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

namespace ui {

class TfrmBans : public QDialog {
    Q_OBJECT
  public:
    TfrmBans(server::THost& host, const core::TLanguage& language, QWidget* parent = nullptr);

    // The list afresh from the host.
    void Reload();

    QTableWidget* List() const { return list_; }
    QPushButton* UnbanButton() const { return unban_; }
    QPushButton* CloseButton() const { return close_; }

  private:
    void UnbanSelected();

    server::THost& host_;
    const core::TLanguage& language_;
    QTableWidget* list_;
    QPushButton *unban_, *close_;
};

} // namespace ui
