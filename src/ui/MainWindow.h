// The main window: the log page, the user-info page, the status bar, the
// menus and the tray icon. A thin view: it observes the host's models and
// calls the host's operations; no policy lives here.
#pragma once

#include "core/Autostart.h"
#include "core/Report.h"
#include "core/Settings.h"
#include "server/ServerRuntime.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <memory>

namespace ui {

class TLogPage;
class TLogViewWidget;
class TUserInfoPage;

class TfrmMain : public QMainWindow {
    Q_OBJECT
  public:
    // hide: the "hide" switch (no tray icon for this run).
    TfrmMain(server::TServerRuntime& runtime, bool hide, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The start-up after the window exists, in order: placement (applied
    // once the loop runs), log appearance, texts (with the log's start-up
    // lines), client count, server start, the window shown (or the tray
    // only), banner.
    void StartUp();

    // Re-reads the log's colours and font.
    void LoadLogAppearance();
    // Every caption from the language file (the log's start-up lines on the
    // first load only).
    void LoadTexts();
    void RefreshClientCount();
    // The status bar's server state (stopped, or listening where) and the
    // running transfers' total rate.
    void RefreshServerState();
    // Exit: asks first when `ask` (and DisableExitMessage is off), then
    // writes the placement, disconnects everyone and ends the program.
    void ShutDown(bool ask);
    bool Closed() const { return closed_; }

    // Asks whether to shut down (unless DisableExitMessage); the answer
    // (true: shut down) is given by `confirm` so tests need no modal box.
    std::function<bool(const QString& question)> Confirm;
    // Shows operator messages (a message box by default).
    core::TReportFunction Report;

    TLogViewWidget* LogView() const;
    TLogPage* LogPage() const { return logPage_; }
    TUserInfoPage* UserInfo() const { return userInfo_; }
    QTabWidget* Pages() const { return pages_; }
    QLabel* ClientPanel() const { return panels_[0]; }
    QLabel* StatePanel() const { return panels_[1]; }
    QLabel* RatePanel() const { return panels_[2]; }
    QAction* StartAction() const { return start_; }
    QAction* StopAction() const { return stop_; }
    QAction* ClearAction() const { return clear_; }
    QAction* ExitAction() const { return exit_; }
    QAction* FtpAction() const { return ftp_; }
    QAction* ColorAction() const { return color_; }
    QAction* IpAccessAction() const { return ipAccess_; }
    QAction* UsersAction() const { return users_; }
    QAction* BansAction() const { return bans_; }
    QSystemTrayIcon* Tray() const { return tray_.get(); }
    // The placement read at start-up, clamped onto the screen.
    const core::TWindowPlacement& Placement() const { return placement_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildMenus();
    void BuildTray();
    void UpdateServerState();
    void ShowFromTray();
    void ShowAbout();
    void OpenSetupDialog();
    // The start-with-the-system entry: this program as it was started.
    core::TAutostart Autostart() const;

    server::TServerRuntime& runtime_;
    server::THost& host_;
    core::TLanguage& language_;
    bool hide_;
    bool askOnClose_ = true;
    // A shutdown signal came: nothing asks any more.
    bool forced_ = false;
    // Shut down: the program ends (also before Qt's loop ever ran).
    bool closed_ = false;
    QPointer<QMessageBox> question_;
    core::TWindowPlacement placement_;
    // Shown at least once: its own placement is then the one to keep.
    bool shown_ = false;
    QTabWidget* pages_;
    TLogPage* logPage_;
    TUserInfoPage* userInfo_;
    QLabel* panels_[3];
    QMenu* fileMenu_;
    QMenu* serverMenu_;
    QMenu* setupMenu_;
    QMenu* helpMenu_;
    QAction *clear_, *exit_, *start_, *stop_, *users_, *ftp_, *ipAccess_, *bans_, *color_,
        *onlineHelp_, *about_;
    QTimer stateTick_;
    QTimer countTick_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    std::unique_ptr<QMenu> trayMenu_;
    QAction *trayStart_ = nullptr, *trayStop_ = nullptr, *trayExit_ = nullptr;
};

// The tray's three images, drawn here so no image file is needed.
QIcon TrayImage(server::TTrayImage image);

} // namespace ui
