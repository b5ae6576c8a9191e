// The server settings dialog: the [Setup] keys of config.ini and the
// start-with-the-system entry, loaded each time it opens and written only
// by Save (which keeps it open). A second page, "Advanced", holds the
// guards and the network keys, a third the TLS keys. Close (or Escape)
// writes nothing.
#pragma once

#include "core/Autostart.h"
#include "core/Language.h"
#include "core/Report.h"
#include "core/Settings.h"
#include "ui/TlsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <optional>
#include <string>

namespace ui {

class TFrmSetupFTP : public QDialog {
    Q_OBJECT
  public:
    // configDir: the folder of config.ini and the "*.lng" files.
    TFrmSetupFTP(const std::string& configDir, const core::TLanguage& language,
                 core::TAutostart autostart, core::TReportFunction report,
                 QWidget* parent = nullptr);

    // The file picker of the two message fields (the platform's by default;
    // tests answer it): an existing text file, or nothing when cancelled.
    std::function<std::optional<QString>(const QString& start)> PickFile;
    // Told when the loaded settings switch the log file or its date on.
    std::function<void(bool log, bool addDate)> OnLogSwitchesLoaded;
    // A value Save refuses, named with its range (a message box on the
    // dialog by default; tests hear it).
    std::function<void(const QString& message)> Warn;

    // Loads every field from the file and disables Save.
    void Load();

    QTabWidget* Pages() const { return pages_; }
    QLineEdit* Port() const { return port_; }
    QLineEdit* MaxUser() const { return maxUser_; }
    QCheckBox* ExitMessage() const { return chkExitMessage_; }
    QCheckBox* Start() const { return chkStart_; }
    QCheckBox* Tray() const { return chkTray_; }
    QCheckBox* Log() const { return chkLog_; }
    QCheckBox* Date() const { return chkDate_; }
    QCheckBox* ShowCommand() const { return chkShowCommand_; }
    QCheckBox* PlainLogFile() const { return chkPlainLog_; }
    QCheckBox* ConfirmActions() const { return chkConfirm_; }
    QCheckBox* EnforceRatios() const { return chkEnforceRatios_; }
    QComboBox* Language() const { return language_; }
    QLineEdit* EnterMessage() const { return enterMessage_; }
    QLineEdit* ExitMessageFile() const { return exitMessage_; }
    QPushButton* BrowseEnter() const { return browseEnter_; }
    QLineEdit* Advanced(const char* key) const;
    TTlsPage* Tls() const { return tls_; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* CloseButton() const { return close_; }

  private:
    QLineEdit* NumberField(const QString& pattern, int maxLength);
    void Changed();
    void Save();
    // False, with the field named and focused, when a value cannot work.
    bool Check(const core::TSetupValues& values);

    core::TSettings settings_;
    std::string configDir_;
    core::TAutostart autostart_;
    core::TReportFunction report_;
    bool loading_ = false;
    QTabWidget* pages_;
    QLineEdit *port_, *maxUser_;
    QCheckBox *chkDisableNOOP_, *chkExitMessage_, *chkStart_, *chkTray_, *chkLog_, *chkDate_,
        *chkShowCommand_, *chkPlainLog_, *chkConfirm_, *chkEnforceRatios_;
    const core::TLanguage& texts_;
    QRadioButton *rbNone_, *rbBuild_;
    QComboBox* language_;
    QLineEdit *enterMessage_, *exitMessage_;
    QPushButton *browseEnter_, *browseExit_, *save_, *close_;
    std::vector<std::pair<const char*, QLineEdit*>> advanced_;
    TTlsPage* tls_;
};

} // namespace ui
