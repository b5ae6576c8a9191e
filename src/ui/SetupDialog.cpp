/*
 * Builds the server settings dialog as three tabs, fills it through Load and writes it back
 * through Save. Every edit, click or picked file calls Changed, which enables the Save button
 * unless Load is filling the fields. Load and a finished Save disable it again. Save gathers the
 * fields into a TSetupValues and lets Check refuse a value with a warning that names its field and
 * range. It then takes the TLS page's values and writes both sets and the autostart entry. The
 * advanced fields live as key and field pairs in advanced_, and Load and Save rely on that order.
 */
#include "ui/SetupDialog.h"

#include "common/IniFile.h"
#include "common/TextUtil.h"
#include "core/LanguageKeys.h"
#include "core/SetupCheck.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <filesystem>

namespace ui {

namespace lang = core::lang;

namespace {
// A message file field shows its file only while that file exists.
QString ExistingFile(const std::string& path) {
    // With an error code, is_regular_file does not throw, so a missing file and a failed check
    // both give an empty field.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec)
               ? QString::fromStdString(path)
               : QString();
}
} // namespace

TFrmSetupFTP::TFrmSetupFTP(const std::string& configDir, const core::TLanguage& language,
                           core::TAutostart autostart, core::TReportFunction report,
                           QWidget* parent)
    : QDialog(parent), settings_(configDir), configDir_(configDir),
      autostart_(std::move(autostart)), report_(std::move(report)), texts_(language) {
    setObjectName("FrmSetupFTP");
    auto text = [&](const core::TLangKey& key) {
        return QString::fromStdString(language.Text(key));
    };
    setWindowTitle(text(lang::sSetupFTP));
    // PickFile and Warn are public members that receive defaults here, so a caller can replace
    // them after construction. An empty name from the platform dialog means it was cancelled.
    PickFile = [this](const QString& start) -> std::optional<QString> {
        const QString chosen =
            QFileDialog::getOpenFileName(this, QString(), start, "Text File (*.txt)");
        if (chosen.isEmpty()) return std::nullopt;
        return chosen;
    };

    // The validators only filter the characters typed. Ranges are left to Check, so the port field
    // may hold up to five digits or minus signs, and the max-users field digits only.
    port_ = NumberField("[0-9-]*", 5); // "-" in the port field only
    port_->setObjectName("txtPort");
    maxUser_ = NumberField("[0-9]*", 32767);
    maxUser_->setObjectName("txtMaxUser");
    auto box = [&](const core::TLangKey& caption, const char* name) {
        auto* b = new QCheckBox(text(caption), this);
        b->setObjectName(name);
        return b;
    };
    chkDisableNOOP_ = box(lang::sDisableNOOP, "chkDisableNOOP");
    // This box is left out of every layout and stays hidden, yet Load and Save still carry its
    // value.
    chkDisableNOOP_->hide();
    chkExitMessage_ = box(lang::sDisableExitMsg, "chkExitMessage");
    chkStart_ = box(lang::sRun, "chkStart");
    chkTray_ = box(lang::sTray, "chkTray");
    chkLog_ = box(lang::sLog, "chkLog");
    chkDate_ = box(lang::sDate, "chkDate");
    chkShowCommand_ = box(lang::sShowCommand, "chkShowCommand");
    chkPlainLog_ = box(lang::sPlainLog, "chkPlainLogFile");
    chkConfirm_ = box(lang::sConfirmActions, "chkConfirmActions");
    Warn = [this](const QString& message) { QMessageBox::warning(this, windowTitle(), message); };
    // Both radio buttons stay hidden. Their checked state only carries the Encryption value from
    // Load to Save.
    rbNone_ = new QRadioButton(this);
    rbBuild_ = new QRadioButton(this);
    rbNone_->hide();
    rbBuild_->hide();
    language_ = new QComboBox(this);
    language_->setObjectName("cbLangue");
    language_->setEditable(true);
    enterMessage_ = new QLineEdit(this);
    enterMessage_->setObjectName("txtEnterMessage");
    exitMessage_ = new QLineEdit(this);
    exitMessage_->setObjectName("txtExitMessage");
    browseEnter_ = new QPushButton("...", this);
    browseExit_ = new QPushButton("...", this);
    save_ = new QPushButton(text(lang::sSave), this);
    close_ = new QPushButton(text(lang::sClose), this);
    // A QDialog button with auto-default on becomes the default while it has focus. Turning it off
    // leaves Save as the one button that takes Enter.
    for (QPushButton* b : {browseEnter_, browseExit_, close_})
        b->setAutoDefault(false);
    save_->setDefault(true);
    browseEnter_->setFixedWidth(32);
    browseExit_->setFixedWidth(32);

    auto* main = new QWidget(this);
    auto* form = new QGridLayout(main);
    int row = 0;
    // The caption property is what Check reads to name a field in its warning.
    port_->setProperty("caption", text(lang::sFTPPort));
    maxUser_->setProperty("caption", text(lang::sMaxUser1));
    form->addWidget(new QLabel(text(lang::sFTPPort), main), row, 0);
    form->addWidget(port_, row++, 1);
    form->addWidget(new QLabel(text(lang::sMaxUser1), main), row, 0);
    // The max-users field and the no-limit note share one grid row, so row only advances after the
    // note.
    form->addWidget(maxUser_, row, 1);
    form->addWidget(new QLabel(text(lang::sNoULim), main), row++, 2);
    auto* note = new QLabel(text(lang::sRestart), main);
    note->setObjectName("lblnote");
    note->setWordWrap(true);
    // The restart note spans all three columns on a row of its own.
    form->addWidget(note, row++, 0, 1, 3);
    for (QCheckBox* b : {chkExitMessage_, chkStart_, chkTray_, chkLog_, chkPlainLog_, chkDate_,
                         chkShowCommand_, chkConfirm_}) {
        // The boxes were created on the dialog. Moving them to main puts them on the first tab,
        // one per row across all columns.
        b->setParent(main);
        form->addWidget(b, row++, 0, 1, 3);
    }
    form->addWidget(new QLabel(text(lang::sLangue), main), row, 0);
    form->addWidget(language_, row++, 1, 1, 2);
    form->addWidget(new QLabel(text(lang::sEnterMessage), main), row++, 0, 1, 3);
    form->addWidget(enterMessage_, row, 0, 1, 2);
    form->addWidget(browseEnter_, row++, 2);
    form->addWidget(new QLabel(text(lang::sExitMessage), main), row++, 0, 1, 3);
    form->addWidget(exitMessage_, row, 0, 1, 2);
    form->addWidget(browseExit_, row++, 2);

    auto* advanced = new QWidget(this);
    auto* advancedForm = new QFormLayout(advanced);
    // Each entry gives a settings key, its caption and the characters its field accepts. The
    // entries must stay in the order of the value arrays in Load and Save, which index advanced_
    // by position.
    struct {
        const char* key;
        const core::TLangKey* caption;
        const char* pattern;
    } const advancedFields[] = {
        {core::cfg::kLoginTimeOut, &lang::sLoginTimeOut, "[0-9]*"},
        {core::cfg::kDataTimeOut, &lang::sDataTimeOut, "[0-9]*"},
        {core::cfg::kBanAfterFailures, &lang::sBanAfter, "[0-9]*"},
        {core::cfg::kBanMinutes, &lang::sBanMinutes, "[0-9]*"},
        {core::cfg::kBindAddress, &lang::sBindAddress, "[0-9A-Fa-f.:]*"},
        {core::cfg::kPassivePorts, &lang::sPassivePorts, "[0-9-]*"},
        {core::cfg::kPassiveAddress, &lang::sPassiveAddress, "[0-9.]*"},
        {core::cfg::kMaxDownloadRate, &lang::sMaxDownRate, "[0-9]*"},
        {core::cfg::kMaxUploadRate, &lang::sMaxUpRate, "[0-9]*"},
    };
    for (const auto& f : advancedFields) {
        // Every advanced field is capped at 64 characters. Its key becomes the object name and the
        // name that Advanced looks it up by.
        QLineEdit* field = NumberField(f.pattern, 64);
        field->setObjectName(f.key);
        field->setProperty("caption", text(*f.caption));
        advancedForm->addRow(text(*f.caption), field);
        advanced_.push_back({f.key, field});
    }
    chkEnforceRatios_ = new QCheckBox(text(lang::sEnforceRatios), advanced);
    chkEnforceRatios_->setObjectName("chkEnforceRatios");
    advancedForm->addRow(chkEnforceRatios_);

    pages_ = new QTabWidget(this);
    pages_->addTab(main, text(lang::sSetupFTP));
    pages_->addTab(advanced, text(lang::sAdvanced));
    // Edits on the TLS page reach the same Changed, so they also enable Save.
    tls_ = new TTlsPage(language, this);
    tls_->OnChanged = [this] { Changed(); };
    pages_->addTab(tls_, text(lang::sTls));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QLineEdit* field : {port_, maxUser_, enterMessage_, exitMessage_})
        connect(field, &QLineEdit::textEdited, this, [this] { Changed(); });
    for (const auto& [key, field] : advanced_)
        connect(field, &QLineEdit::textEdited, this, [this] { Changed(); });
    // editTextChanged also fires when Load clears the box and sets its text. Those calls come
    // while loading_ is set, so Changed ignores them.
    connect(language_, &QComboBox::editTextChanged, this, [this] { Changed(); });
    for (QCheckBox* b : {chkDisableNOOP_, chkExitMessage_, chkTray_, chkLog_, chkDate_,
                         chkShowCommand_, chkPlainLog_, chkConfirm_, chkEnforceRatios_})
        connect(b, &QCheckBox::clicked, this, [this] { Changed(); });
    // Only a click that leaves the autostart box checked counts as a change.
    connect(chkStart_, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked) Changed();
    });
    connect(rbNone_, &QRadioButton::clicked, this, [this] { Changed(); });
    // A cancelled picker leaves the field and the Save button as they were.
    auto browse = [this](QLineEdit* field) {
        if (auto chosen = PickFile(field->text())) {
            field->setText(*chosen);
            Changed();
        }
    };
    connect(browseEnter_, &QPushButton::clicked, this, [this, browse] { browse(enterMessage_); });
    connect(browseExit_, &QPushButton::clicked, this, [this, browse] { browse(exitMessage_); });
    connect(save_, &QPushButton::clicked, this, [this] { Save(); });
    connect(close_, &QPushButton::clicked, this, [this] { reject(); });
    Load();
}

// The validator is parented to its field, so it goes with it. An anchored pattern such as "[0-9]*"
// still accepts an empty field.
QLineEdit* TFrmSetupFTP::NumberField(const QString& pattern, int maxLength) {
    auto* field = new QLineEdit(this);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), field));
    field->setMaxLength(maxLength);
    return field;
}

// Keys are compared as text rather than as pointers. An unknown key gives null.
QLineEdit* TFrmSetupFTP::Advanced(const char* key) const {
    for (const auto& [name, field] : advanced_)
        if (std::string(name) == key) return field;
    return nullptr;
}

bool TFrmSetupFTP::Check(const core::TSetupValues& values) {
    const std::optional<core::TSetupFault> fault = core::CheckSetup(values);
    if (!fault) return true;
    // The fault's key picks the field. Port and max users are the main-page fields, and any other
    // key is looked up among the advanced fields, which gives null when none matches.
    QLineEdit* field = std::string(fault->Key) == core::cfg::kPort      ? port_
                       : std::string(fault->Key) == core::cfg::kMaxUser ? maxUser_
                                                                        : Advanced(fault->Key);
    // The field's caption names it, without its closing colon.
    QString caption = field ? field->property("caption").toString() : QString(fault->Key);
    // Trailing colons and spaces are cut, so a caption "FTP port: " becomes "FTP port". Without a
    // field, the raw key stands in as the caption.
    while (caption.endsWith(':') || caption.endsWith(' '))
        caption.chop(1);
    // Any fault kind other than range, address or IPv4 uses the passive-ports text.
    const core::TLangKey& pattern = fault->Kind == core::TSetupFault::sfRange ? lang::sFieldRange
                                    : fault->Kind == core::TSetupFault::sfAddress
                                        ? lang::sFieldAddress
                                    : fault->Kind == core::TSetupFault::sfIPv4 ? lang::sFieldIPv4
                                                                               : lang::sFieldPorts;
    // The caption and the fault's Min and Max fill the text's placeholders. Both numbers are
    // passed for every kind.
    const std::string message =
        core::FormatText(texts_.Text(pattern), {caption.toStdString(), std::to_string(fault->Min),
                                                std::to_string(fault->Max)});
    if (field) {
        // A field's parent is its tab page, so the right tab is shown before focus moves to the
        // field and its text is selected.
        pages_->setCurrentWidget(field->parentWidget());
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
    Warn(QString::fromStdString(message));
    return false;
}

void TFrmSetupFTP::Changed() {
    // Changed never disables Save. Only Load and a finished Save do.
    if (!loading_) save_->setEnabled(true);
}

void TFrmSetupFTP::Load() {
    // While loading_ is set, the signals fired by filling the fields leave Save as it is.
    loading_ = true;
    const core::TSetupValues v = settings_.ReadSetup();
    port_->setText(QString::fromStdString(v.Port));
    maxUser_->setText(QString::fromStdString(v.MaxUser));
    chkDisableNOOP_->setChecked(v.DisableNOOP);
    chkExitMessage_->setChecked(v.DisableExitMessage);
    chkTray_->setChecked(v.TrayIcon);
    chkLog_->setChecked(v.Log);
    chkDate_->setChecked(v.AddDate);
    chkShowCommand_->setChecked(v.ShowCommand);
    chkPlainLog_->setChecked(v.PlainLogFile);
    chkConfirm_->setChecked(v.ConfirmActions);
    // The callback is only told when at least one of the two switches is on, and only if it has
    // been set.
    if ((v.Log || v.AddDate) && OnLogSwitchesLoaded) OnLogSwitchesLoaded(v.Log, v.AddDate);
    (v.Encryption != 0 ? rbBuild_ : rbNone_)->setChecked(true);
    // A message path whose file no longer exists loads as empty, so saving writes it back empty.
    enterMessage_->setText(ExistingFile(v.EnterMessage));
    exitMessage_->setText(ExistingFile(v.ExitMessage));
    // The autostart box shows the system entry's state, not a value from the settings file.
    chkStart_->setChecked(autostart_.IsEnabled());
    // The language list is rebuilt from the folder's files on each load. The saved name is then
    // set as edit text, so a name without its file still shows.
    language_->clear();
    for (const auto& name : core::ListLanguageFiles(configDir_))
        language_->addItem(QString::fromStdString(name));
    language_->setEditText(QString::fromStdString(v.LangFile));
    // Same order as advancedFields in the constructor, because advanced_ is filled by position.
    const std::string advanced[] = {v.LoginTimeOut,   v.DataTimeOut,     v.BanAfterFailures,
                                    v.BanMinutes,     v.BindAddress,     v.PassivePorts,
                                    v.PassiveAddress, v.MaxDownloadRate, v.MaxUploadRate};
    chkEnforceRatios_->setChecked(v.EnforceRatios);
    for (size_t i = 0; i < advanced_.size(); ++i)
        advanced_[i].second->setText(QString::fromStdString(advanced[i]));
    // The TLS page fills itself under its own guard. Save is disabled last, so nothing Load set
    // off leaves it enabled.
    tls_->Load(core::ReadTlsSettings(settings_, {}));
    save_->setEnabled(false);
    loading_ = false;
}

void TFrmSetupFTP::Save() {
    core::TSetupValues v;
    v.Port = port_->text().toStdString();
    v.MaxUser = maxUser_->text().toStdString();
    v.LangFile = language_->currentText().toStdString();
    v.DisableNOOP = chkDisableNOOP_->isChecked();
    v.DisableExitMessage = chkExitMessage_->isChecked();
    v.TrayIcon = chkTray_->isChecked();
    v.Log = chkLog_->isChecked();
    v.AddDate = chkDate_->isChecked();
    v.ShowCommand = chkShowCommand_->isChecked();
    v.PlainLogFile = chkPlainLog_->isChecked();
    v.ConfirmActions = chkConfirm_->isChecked();
    // A checked rbNone_ stores 0. Otherwise 1 is stored.
    v.Encryption = rbNone_->isChecked() ? 0 : 1;
    v.EnterMessage = common::Unquoted(enterMessage_->text().toStdString());
    v.ExitMessage = common::Unquoted(exitMessage_->text().toStdString());
    std::string* advanced[] = {&v.LoginTimeOut,   &v.DataTimeOut,     &v.BanAfterFailures,
                               &v.BanMinutes,     &v.BindAddress,     &v.PassivePorts,
                               &v.PassiveAddress, &v.MaxDownloadRate, &v.MaxUploadRate};
    v.EnforceRatios = chkEnforceRatios_->isChecked();
    for (size_t i = 0; i < advanced_.size(); ++i)
        *advanced[i] = advanced_[i].second->text().toStdString();
    // Nothing is written while a value fails Check. The dialog stays open with the field focused
    // and Save still enabled.
    if (!Check(v)) return;
    const std::optional<core::TTlsSettings> tls = tls_->Values();
    // Values gives nothing only for a bad implicit TLS port, so the warning names that field with
    // the range 0 to 65535.
    if (!tls) {
        pages_->setCurrentWidget(tls_);
        Warn(QString::fromStdString(core::FormatText(
            texts_.Text(lang::sFieldRange), {texts_.Text(lang::sImplicitTlsPort), "0", "65535"})));
        return;
    }
    // A file error is reported and ends the save before the autostart entry is touched, leaving
    // Save enabled.
    try {
        settings_.WriteSetup(v);
        core::WriteTlsSettings(settings_, *tls);
    } catch (const common::EIniFileException& e) {
        if (report_) report_(e.what());
        return;
    }
    // The autostart entry is written after the file. A failure there is only reported, and Save
    // still ends disabled.
    const bool autostartDone = chkStart_->isChecked() ? autostart_.Enable() : autostart_.Disable();
    if (!autostartDone && report_)
        report_("The start-with-the-system entry cannot be written: " + autostart_.EntryPath());
    save_->setEnabled(false);
}

} // namespace ui
