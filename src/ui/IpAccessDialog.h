// The IP access editor: the deny and allow lists of config.ini, edited in
// memory and written (both sections renumbered from IP0, empty lines left
// out) when Close or Escape ends it; the window's close box writes nothing.
#pragma once

#include "access/IpAccessList.h"
#include "core/Language.h"
#include "core/Report.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <vector>

namespace ui {

class TfrmIPAccess : public QDialog {
    Q_OBJECT
  public:
    TfrmIPAccess(const std::string& configPath, const core::TLanguage& language,
                 core::TReportFunction report, QWidget* parent = nullptr);

    QListWidget* List() const { return list_; }
    QRadioButton* DenyChoice() const { return deny_; }
    QRadioButton* AllowChoice() const { return allow_; }
    QLineEdit* Pattern() const { return pattern_; }
    QPushButton* AddButton() const { return add_; }
    QPushButton* ModifyButton() const { return modify_; }
    QPushButton* DeleteButton() const { return delete_; }
    QPushButton* CloseButton() const { return close_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::vector<std::string>& Chosen() { return deny_->isChecked() ? denyList_ : allowList_; }
    void ShowChosen();
    void Add();
    void Modify();
    void Delete();
    // Writes both lists, then closes; a refused write is reported and the
    // dialog stays open.
    void SaveAndClose();

    access_control::TIpAccessList store_;
    core::TReportFunction report_;
    std::vector<std::string> denyList_, allowList_;
    // The lists as the file held them when the dialog opened.
    std::vector<std::string> loadedDeny_, loadedAllow_;
    QListWidget* list_;
    QRadioButton* deny_;
    QRadioButton* allow_;
    QLineEdit* pattern_;
    QPushButton *add_, *modify_, *delete_, *close_;
};

} // namespace ui
