// The user editor: the logins of users.ini, created, copied, deleted and
// edited one at a time (password, home, limits, message files, and the
// access entries with their rights and virtual links). Save writes the
// selected login as one write of the file (all of it, or nothing when a
// field cannot be read or the file refuses the write).
#pragma once

#include "access/AccountStore.h"
#include "core/Language.h"
#include "core/Report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class TFolderFieldGuard;

class TfrmUserSetup : public QDialog {
    Q_OBJECT
  public:
    TfrmUserSetup(const std::string& usersIniPath, const core::TLanguage& language,
                  core::TReportFunction report, QWidget* parent = nullptr);

    // The prompts and pickers (the platform's by default; tests answer them).
    std::function<std::optional<QString>(const QString& title, const QString& prompt)> AskLogin;
    std::function<std::optional<QString>(const QString& start)> PickDirectory;
    // Asks before Delete User erases a login (nothing asks by default).
    std::function<bool(const QString& question)> ConfirmDelete;

    // The rights boxes by their letter (D U E A Y M R V S Z).
    QCheckBox* Right(char letter) const;
    QListWidget* Logins() const { return logins_; }
    QListWidget* Entries() const { return entries_; }
    const std::vector<std::string>& FullEntries() const { return full_; }
    QLineEdit* Password() const { return password_; }
    QCheckBox* ShowPassword() const { return showPassword_; }
    TFolderFieldGuard* HomeGuard() const { return homeGuard_; }
    QLineEdit* Home() const { return home_; }
    QLineEdit* TimeOut() const { return timeOut_; }
    QLineEdit* MaxUser() const { return maxUser_; }
    QLineEdit* MaxUserIP() const { return maxUserIP_; }
    QLineEdit* Directory() const { return directory_; }
    QLineEdit* LinkName() const { return linkName_; }
    QCheckBox* Disable() const { return disable_; }
    QCheckBox* Virtual() const { return virtual_; }
    QCheckBox* RequireTls() const { return requireTls_; }
    QPushButton* NewButton() const { return new_; }
    QPushButton* CopyButton() const { return copy_; }
    QPushButton* DeleteUserButton() const { return deleteUser_; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* CloseButton() const { return close_; }
    QPushButton* BrowseHome() const { return browseHome_; }
    QPushButton* BrowseDirectory() const { return browseDirectory_; }
    QPushButton* AddButton() const { return add_; }
    QPushButton* ModifyButton() const { return modify_; }
    QPushButton* DeleteEntryButton() const { return deleteEntry_; }
    QMenu* LoginMenu() const { return loginMenu_; }
    QAction* MenuNew() const { return menuNew_; }
    QAction* MenuDelete() const { return menuDelete_; }
    // The selected login, or empty.
    std::string SelectedLogin() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString Text(const core::TLangKey& key) const;
    QLineEdit* Field(const char* name, const QString& pattern, int maxLength);
    void ReloadLogins();
    void SelectLogin(int row);
    void LoadLogin(const std::string& login);
    void SetAccountEnabled(bool on);
    void ClearFields();
    void NewLogin(bool checkCharacters);
    void CopyLogin();
    void DeleteLogin(bool fromMenu);
    void Save();
    void BrowseHomeDirectory();
    void AddEntry();
    void ModifyEntry();
    // False, with a report, for a folder an entry cannot hold.
    bool Storable(const QString& path);
    void DeleteEntry();
    void SelectEntry(int row);
    void RightClicked(char letter);
    void RebuildEntry();
    void UntickRights();
    int SelectedEntry() const;
    // Adds a login to the list and selects the first that begins with it.
    void AppendAndSelect(const QString& name);

    access_control::TAccountStore store_;
    const core::TLanguage& language_;
    core::TReportFunction report_;
    std::vector<std::string> full_;
    bool loading_ = false;
    QListWidget *logins_, *entries_;
    QLineEdit *password_, *home_, *maxUser_, *maxUserIP_, *timeOut_, *maxSpeed_, *maxUploadSpeed_,
        *enterMessage_, *exitMessage_, *directory_, *linkName_, *up_, *down_, *credit_;
    QCheckBox *disable_, *virtual_, *requireTls_, *ratio_, *showPassword_;
    TFolderFieldGuard *homeGuard_, *accessGuard_;
    QComboBox* typeRatio_;
    QLabel* linkLabel_;
    QWidget* account_;
    QWidget* access_;
    QPushButton *new_, *copy_, *deleteUser_, *save_, *close_, *browseHome_, *browseDirectory_,
        *add_, *modify_, *deleteEntry_;
    QMenu* loginMenu_;
    QAction *menuNew_, *menuDelete_;
    std::vector<std::pair<char, QCheckBox*>> rights_;
};

} // namespace ui
