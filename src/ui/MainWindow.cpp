/*
 * Builds the main window over the runtime and its host, wires the menus, tray and status bar to
 * host operations, and talks back to the operator through the Confirm and Report hooks. The
 * constructor sets up widgets and callbacks; StartUp must follow it to place the window, load the
 * log's look and texts, and start the server. Host callbacks capture the window and are cleared in
 * the destructor. closeEvent is the one exit path: ShutDown sets the asking flags around close(),
 * and once closed_ is set every later close passes straight through.
 */
#include "ui/MainWindow.h"

#include "core/LanguageKeys.h"
#include "core/Version.h"
#include "ui/AboutDialog.h"
#include "ui/BanListDialog.h"
#include "ui/ColorDialog.h"
#include "ui/ConfirmAction.h"
#include "ui/IpAccessDialog.h"
#include "ui/LogPage.h"
#include "ui/LogViewWidget.h"
#include "ui/SetupDialog.h"
#include "ui/UserEditor.h"
#include "ui/UserInfoPage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

namespace ui {

namespace lang = core::lang;

namespace {
QString Text(const core::TLanguage& language, const core::TLangKey& key) {
    return QString::fromStdString(language.Text(key));
}
} // namespace

// Draws a 32×32 transparent pixmap with a filled circle and white bold "FTP": red when stopped,
// green when running, blue for any other image.
QIcon TrayImage(server::TTrayImage image) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = image == server::TTrayImage::Stopped   ? QColor(180, 40, 40)
                        : image == server::TTrayImage::Running ? QColor(40, 140, 60)
                                                               : QColor(30, 90, 200);
    painter.setBrush(fill);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 28, 28);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(14);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, "FTP");
    return QIcon(pixmap);
}

TfrmMain::TfrmMain(server::TServerRuntime& runtime, bool hide, QWidget* parent)
    : QMainWindow(parent), runtime_(runtime), host_(runtime.Host()), language_(runtime.Language()),
      hide_(hide) {
    setObjectName("frmMain");
    setMinimumSize(core::kMinWindowWidth, core::kMinWindowHeight);
    pages_ = new QTabWidget(this);
    logPage_ = new TLogPage(runtime_.Log().View(), language_, pages_);
    userInfo_ = new TUserInfoPage(host_, language_, pages_);
    pages_->addTab(logPage_, QString());
    pages_->addTab(userInfo_, QString());
    setCentralWidget(pages_);
    // Three status-bar labels: client count (0), server state (1) and transfer rate (2).
    for (QLabel*& panel : panels_) {
        panel = new QLabel(this);
        statusBar()->addWidget(panel);
    }
    panels_[0]->setMinimumWidth(120);
    panels_[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panels_[2]->setFixedWidth(100);
    panels_[1]->setObjectName("StatePanel");
    panels_[2]->setObjectName("RatePanel");
    // Polled every second, since the transfer rate changes without any host event.
    connect(&stateTick_, &QTimer::timeout, this, [this] { RefreshServerState(); });
    stateTick_.start(1000);
    // BuildMenus calls UpdateServerState, which reads panels_ and userInfo_, so both must exist
    // before this line.
    BuildMenus();
    // With the hide switch no tray is built, so tray_ stays null for the whole run.
    if (!hide_) BuildTray();

    Confirm = [this](const QString& question) {
        // Kept, so a shutdown signal can end the question.
        QMessageBox box(QMessageBox::Question, windowTitle(), question,
                        QMessageBox::Yes | QMessageBox::No, this);
        // question_ is a QPointer to this stack box, so ShutDown(false) can reject it; it is reset
        // once exec returns.
        question_ = &box;
        const bool yes = box.exec() == QMessageBox::Yes;
        question_ = nullptr;
        return yes;
    };
    // Messages often come from inside a server event (a file that cannot be
    // written): a box that waited for the operator there would run the
    // server's loop underneath that event. The box opens later, and never
    // waits.
    Report = [this](const std::string& message) {
        const QString text = QString::fromStdString(message);
        QTimer::singleShot(0, this, [this, text] {
            auto* box =
                new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        });
    };
    // Logins and departures come in bursts: the panel and the tray follow
    // within a tenth of a second, redrawn once for the burst rather than
    // once per client on the server's only thread.
    countTick_.setSingleShot(true);
    countTick_.setInterval(100);
    connect(&countTick_, &QTimer::timeout, this, [this] { RefreshClientCount(); });
    // A running timer is left alone, so twenty logins within 100 ms cause one RefreshClientCount,
    // not twenty.
    host_.OnClientCountChanged = [this] {
        if (!countTick_.isActive()) countTick_.start();
    };
    host_.OnServerStateChanged = [this] { UpdateServerState(); };
}

TLogViewWidget* TfrmMain::LogView() const {
    return logPage_->View();
}

core::TAutostart TfrmMain::Autostart() const {
    // With config dir A, log dir B and the hide switch, the entry gets "--dir A --log-dir B
    // -hide"; the log dir is left out when it equals A.
    std::vector<std::string> arguments{"--dir", runtime_.ConfigDir()};
    if (runtime_.LogDir() != runtime_.ConfigDir()) {
        arguments.push_back("--log-dir");
        arguments.push_back(runtime_.LogDir());
    }
    if (hide_) arguments.push_back("-hide");
    return core::TAutostart(core::TAutostart::DefaultFolder(),
                            core::TAutostart::CurrentExecutable(), arguments);
}

void TfrmMain::OpenSetupDialog() {
    {
        TFrmSetupFTP dialog(runtime_.ConfigDir(), language_, Autostart(), Report, this);
        // Each switch is ORed in, so a loaded false never turns off a log that is already running.
        dialog.OnLogSwitchesLoaded = [this](bool log, bool addDate) {
            core::TLogSwitches switches = runtime_.Log().Switches();
            switches.Log = switches.Log || log;
            switches.AddDate = switches.AddDate || addDate;
            runtime_.Log().SetSwitches(switches);
        };
        dialog.exec();
    }
    // However the dialog closed: settings, banner and texts afresh.
    host_.ReadSettings();
    host_.ComposeBanner();
    LoadTexts();
}

// Both callbacks capture this; clearing them keeps the host from calling into a destroyed window.
TfrmMain::~TfrmMain() {
    host_.OnClientCountChanged = nullptr;
    host_.OnServerStateChanged = nullptr;
}

void TfrmMain::BuildMenus() {
    fileMenu_ = menuBar()->addMenu(QString());
    clear_ = fileMenu_->addAction(QString(), this, [this] { runtime_.Log().Clear(); });
    exit_ = fileMenu_->addAction(QString(), this, [this] { close(); });
    serverMenu_ = menuBar()->addMenu(QString());
    start_ = serverMenu_->addAction(QString(), this, [this] { host_.StartServer(); });
    stop_ = serverMenu_->addAction(QString(), this, [this] { host_.StopServer(); });
    setupMenu_ = menuBar()->addMenu(QString());
    users_ = setupMenu_->addAction(QString(), this, [this] {
        TfrmUserSetup dialog(access_control::UsersIniPath(runtime_.ConfigDir()), language_, Report,
                             this);
        // The captured dialog reference is only used while exec runs inside this lambda.
        dialog.ConfirmDelete = [this, &dialog](const QString& question) {
            return ConfirmAction(&dialog, host_.Settings(), language_, question);
        };
        dialog.exec();
    });
    ftp_ = setupMenu_->addAction(QString(), this, [this] { OpenSetupDialog(); });
    ipAccess_ = setupMenu_->addAction(QString(), this, [this] {
        TfrmIPAccess dialog(host_.Settings().FileName(), language_, Report, this);
        dialog.exec();
    });
    bans_ = setupMenu_->addAction(QString(), this, [this] {
        TfrmBans dialog(host_, language_, this);
        dialog.exec();
    });
    color_ = setupMenu_->addAction(QString(), this, [this] {
        {
            TfrmColor dialog(host_.Settings(), language_, Report, this);
            dialog.exec();
        }
        LoadLogAppearance();
    });
    helpMenu_ = menuBar()->addMenu(QString());
    onlineHelp_ = helpMenu_->addAction(QString(), this, [this] {
        QMessageBox::information(this, windowTitle(), Text(language_, lang::sShowHelp));
    });
    about_ = helpMenu_->addAction(QString(), this, [this] { ShowAbout(); });
    UpdateServerState();
}

void TfrmMain::BuildTray() {
    // Without a system tray, tray_ and the tray actions stay null; RefreshClientCount, LoadTexts,
    // changeEvent, StartUp and closeEvent all check for that.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    tray_ = std::make_unique<QSystemTrayIcon>(TrayImage(server::TTrayImage::Stopped));
    trayMenu_ = std::make_unique<QMenu>();
    trayStart_ = trayMenu_->addAction(QString(), this, [this] { host_.StartServer(); });
    trayStop_ = trayMenu_->addAction(QString(), this, [this] { host_.StopServer(); });
    trayMenu_->addSeparator();
    trayExit_ = trayMenu_->addAction(QString(), this, [this] { close(); });
    tray_->setContextMenu(trayMenu_.get());
    connect(tray_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Only a plain click (Trigger) restores the window; other activations leave it as
                // it is.
                if (reason == QSystemTrayIcon::Trigger) ShowFromTray();
            });
    tray_->show();
}

void TfrmMain::ShowAbout() {
    TfrmAbout about(language_, this);
    about.exec();
}

void TfrmMain::StartUp() {
    // Placement: read, clamped to the screen, applied once the window exists.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024×768 area is assumed for clamping.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // The fallback placement is the current geometry (top first, then left), with width and height
    // raised to the minimums.
    const core::TWindowPlacement atCreation{y(), x(), std::max(width(), core::kMinWindowWidth),
                                            std::max(height(), core::kMinWindowHeight), 0};
    placement_ = core::ClampPlacement(host_.Settings().ReadWindowPlacement(atCreation),
                                      area.width(), area.height());
    const bool trayOnly = host_.Settings().TrayIcon();
    // The move waits until the loop runs; the size is also set at once so the layout has it before
    // the window is shown.
    QTimer::singleShot(0, this, [this] {
        move(placement_.Left, placement_.Top);
        resize(placement_.Width, placement_.Height);
    });
    resize(placement_.Width, placement_.Height);
    LoadLogAppearance();
    // Cleared before LoadTexts, whose first load writes the log's start-up lines.
    runtime_.Log().Clear();
    // The runtime writes the log's start-up lines, starts the server, then
    // shows the window, then composes the banner.
    LoadTexts();
    RefreshClientCount();
    // trayOnly false: shown. trayOnly with a tray: left in the tray. trayOnly, no tray, no hide
    // switch: shown anyway. With the hide switch tray_ is null, so a trayOnly run stays hidden.
    runtime_.Start([this, trayOnly] {
        userInfo_->RefreshAddresses();
        // Tray only, unless the desktop has no tray to show it in (the
        // "hide" switch alone runs with neither, on purpose).
        if (!trayOnly || (!hide_ && !tray_)) show();
    });
}

void TfrmMain::LoadLogAppearance() {
    const auto& settings = host_.Settings();
    // Colour read problems go to Report; the colours read are still applied.
    const core::TTagColors colors = settings.ReadTagColors(Report);
    // New entries are built in the new colours; the view paints with them.
    runtime_.Log().SetTagColors(colors);
    LogView()->SetAppearance(colors, settings.ReadLogFont(core::TLogFont{}));
}

void TfrmMain::LoadTexts() {
    // Re-reads which language file to use, so a language chosen in setup takes effect here.
    language_.ReloadFileName();
    const QString title = Text(language_, lang::sFTP);
    QApplication::setApplicationName(title);
    setWindowTitle(title);
    fileMenu_->setTitle(Text(language_, lang::sFile));
    clear_->setText(Text(language_, lang::sClear));
    exit_->setText(Text(language_, lang::sQuit));
    serverMenu_->setTitle(Text(language_, lang::sServer));
    start_->setText(Text(language_, lang::sStart));
    stop_->setText(Text(language_, lang::sStop));
    setupMenu_->setTitle(Text(language_, lang::sSetup));
    users_->setText(Text(language_, lang::sUser));
    ftp_->setText(Text(language_, lang::sMnuFTP));
    ipAccess_->setText(Text(language_, lang::sIPAccess));
    bans_->setText(Text(language_, lang::sBans));
    color_->setText(Text(language_, lang::sfrmColor));
    helpMenu_->setTitle(Text(language_, lang::sHelp));
    onlineHelp_->setText(Text(language_, lang::sOnlineHelp));
    about_->setText(Text(language_, lang::sAbout));
    // Indices follow the addTab order: 0 is the log page, 1 the user-info page.
    pages_->setTabText(0, Text(language_, lang::sMain));
    pages_->setTabText(1, Text(language_, lang::sUMain));
    if (trayStart_) {
        trayStart_->setText(Text(language_, lang::sStart));
        trayStop_->setText(Text(language_, lang::sStop));
        trayExit_->setText(Text(language_, lang::sQuit));
    }
    userInfo_->LoadTexts();
    logPage_->LoadTexts();
    RefreshClientCount();
    RefreshServerState();
}

void TfrmMain::RefreshClientCount() {
    const server::TClientCountView view = host_.ClientCountView();
    panels_[0]->setText(QString::fromStdString(view.Panel));
    if (tray_) {
        tray_->setToolTip(QString::fromStdString(view.TrayHint));
        tray_->setIcon(TrayImage(view.Tray));
    }
}

void TfrmMain::RefreshServerState() {
    panels_[1]->setText(QString::fromStdString(host_.StateText()));
    const double rate = host_.TransferRate();
    // Two decimals, e.g. 12.345 gives "12.35 K/S"; a zero or negative rate empties the panel.
    panels_[2]->setText(rate > 0 ? QString::number(rate, 'f', 2) + " K/S" : QString());
}

void TfrmMain::UpdateServerState() {
    const bool listening = host_.Listening();
    // Start and Stop are always enabled opposite to each other.
    start_->setEnabled(!listening);
    stop_->setEnabled(listening);
    RefreshClientCount();
    RefreshServerState();
    if (listening) userInfo_->RefreshAddresses();
}

void TfrmMain::ShowFromTray() {
    show();
    // Clears only the minimised bit and keeps any other state, such as maximised.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

void TfrmMain::changeEvent(QEvent* event) {
    // hide() is queued for the loop, so it runs after this state change event has returned.
    QMainWindow::changeEvent(event);
    // Minimised, the server lives in the tray only (when there is one).
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) &&
        tray_)
        QTimer::singleShot(0, this, [this] { hide(); });
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The state panel takes what the client and rate panels leave: 800 wide gives 570, and it
    // never goes below 0.
    panels_[1]->setFixedWidth(std::max(0, width() - 230));
}

void TfrmMain::ShutDown(bool ask) {
    if (!ask) {
        forced_ = true;
        // The exit question is open: its close goes on without asking.
        if (question_) {
            // Rejecting makes Confirm return false; because forced_ is now set, the waiting
            // closeEvent goes on to close, so no second close is started here.
            question_->reject();
            return;
        }
    }
    askOnClose_ = ask;
    close();
    // Restored so a later close, such as the window's close button, asks again.
    askOnClose_ = true;
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    shown_ = true;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Already shut down: every later close is accepted without writing the placement or
    // disconnecting again.
    if (closed_) {
        event->accept();
        return;
    }
    if (askOnClose_ && !forced_ && !host_.Settings().DisableExitMessage()) {
        const bool yes = Confirm(Text(language_, lang::sShutDown));
        // A shutdown signal ended the question (or the program) meanwhile.
        if (closed_) {
            event->accept();
            return;
        }
        if (!yes && !forced_) {
            event->ignore();
            return;
        }
    }
    closed_ = true;
    // The frame's corner, where move() puts it at the next start (the client
    // area's would move the window down by its title bar each time); a
    // window never shown keeps the placement it was given.
    const core::TWindowPlacement now =
        shown_ ? core::TWindowPlacement{y(), x(), width(), height(), placement_.Minim} : placement_;
    // A placement that cannot be written is reported, and the shutdown still finishes.
    try {
        host_.Settings().WriteWindowPlacement(now);
    } catch (const std::exception& e) {
        if (Report) Report(e.what());
    }
    if (tray_) tray_->hide();
    // Clients are disconnected before the application's loop is told to quit.
    host_.DisconnectAll();
    event->accept();
    QApplication::quit();
}

} // namespace ui
