/*
 * Builds and runs the account dialog: logins on the left, and on the right the selected account's
 * fields and its access entries, all read from and written to the account store opened on the
 * given users file path. Choosing a login goes through SelectLogin, which clears every field,
 * fills them from LoadAccountForm and enables the panels; Save gathers the fields into a
 * TAccountForm for SaveAccountForm. Each access entry is held twice at the same row index:
 * entries_ shows its folder, while full_ keeps the whole stored text that the link-name and rights
 * handlers edit in place. loading_ is raised while fields are filled by code, so handlers that
 * rewrite entries ignore those changes, and QSignalBlocker keeps list rebuilds from re-entering
 * the selection handlers. Prompts, the folder picker and the delete question go through
 * replaceable function members, and errors reach the operator only through report_, when one is
 * set.
 */
#include "ui/UserEditor.h"

#include "access/AccountForm.h"
#include "common/IniFile.h"
#include "common/TextUtil.h"
#include "core/LanguageKeys.h"
#include "ui/FolderFieldGuard.h"
#include "ui/UserEditorText.h"

#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <filesystem>
#include <limits>

namespace ui {

namespace lang = core::lang;

using namespace user_editor;

// The default prompt and picker use the platform dialogs; every use reads AskLogin and
// PickDirectory at call time, so replacing them after construction takes effect.
TfrmUserSetup::TfrmUserSetup(const std::string& usersIniPath, const core::TLanguage& language,
                             core::TReportFunction report, QWidget* parent)
    : QDialog(parent), store_(usersIniPath), language_(language), report_(std::move(report)) {
    setObjectName("frmUserSetup");
    setWindowTitle(Text(lang::sSetupUser));
    // Nothing comes back when the operator cancels; an accepted empty text comes back as an empty
    // string, not as nothing.
    AskLogin = [this](const QString& title, const QString& prompt) -> std::optional<QString> {
        bool ok = false;
        const QString name = QInputDialog::getText(this, title, prompt, QLineEdit::Normal, "", &ok);
        if (!ok) return std::nullopt;
        return name;
    };
    PickDirectory = [this](const QString& start) -> std::optional<QString> {
        // The folder dialog returns an empty string on cancel, so an empty choice maps to nothing.
        const QString chosen = QFileDialog::getExistingDirectory(this, QString(), start);
        if (chosen.isEmpty()) return std::nullopt;
        return chosen;
    };

    // Left: the logins and their buttons.
    logins_ = new QListWidget(this);
    logins_->setObjectName("lstLogin");
    logins_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter lets the Delete key on this list erase the selected login (see eventFilter).
    logins_->installEventFilter(this);
    new_ = new QPushButton(Text(lang::sNewUser), this);
    copy_ = new QPushButton(Text(lang::sCopyUser), this);
    deleteUser_ = new QPushButton(Text(lang::sDelUser), this);
    save_ = new QPushButton(Text(lang::sSave), this);
    close_ = new QPushButton(Text(lang::sClose), this);
    loginMenu_ = new QMenu(this);
    menuNew_ = loginMenu_->addAction(Text(lang::sNewUser));
    menuDelete_ = loginMenu_->addAction(Text(lang::sDelUser));
    auto* left = new QVBoxLayout;
    left->addWidget(logins_, 1);
    // Auto-default is off, so none of these buttons becomes the dialog's default and presses on
    // Enter.
    for (QPushButton* b : {new_, copy_, deleteUser_, save_, close_}) {
        b->setAutoDefault(false);
        left->addWidget(b);
    }

    // The account's fields.
    account_ = new QWidget(this);
    auto* form = new QGridLayout(account_);
    password_ = Field("txtPassword", "", 255);
    // Typed unseen, unless the operator asks to see it.
    password_->setEchoMode(QLineEdit::Password);
    showPassword_ = new QCheckBox(Text(lang::sShowPass), account_);
    showPassword_->setObjectName("chkShowPassword");
    connect(showPassword_, &QCheckBox::toggled, this, [this](bool on) {
        password_->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
    });
    home_ = Field("txtHome", "", 2047);
    // The guard gets a test for whether the account panel is enabled and the message to show; what
    // it checks is up to TFolderFieldGuard.
    homeGuard_ = new TFolderFieldGuard(
        this, home_, [this] { return account_->isEnabled(); },
        [this] { return Text(lang::sHomeDirInv); });
    browseHome_ = new QPushButton("...", account_);
    disable_ = new QCheckBox(Text(lang::sDisable), account_);
    virtual_ = new QCheckBox(Text(lang::sVirtual), account_);
    requireTls_ = new QCheckBox(Text(lang::sRequireTls), account_);
    requireTls_->setObjectName("chkRequireTls");
    // The validator admits digits only, so no sign can be typed, and the last argument caps the
    // digit count: timeOut_ takes at most 3 digits, so 999.
    maxUser_ = Field("txtMaxUser", "[0-9]*", 32767);
    maxUserIP_ = Field("txtMaxUserIP", "[0-9]*", 32767);
    timeOut_ = Field("txtTimeOut", "[0-9]*", 3);
    // Caps in kilobytes a second (0: none); the server applies them, so
    // they are shown, wide enough for today's links.
    maxSpeed_ = Field("txtMaxSpeed", "[0-9]*", 7);
    maxUploadSpeed_ = Field("txtMaxUploadSpeed", "[0-9]*", 7);
    enterMessage_ = Field("txtEnterMessage", "", 2047);
    exitMessage_ = Field("txtExitMessage", "", 2047);
    ratio_ = new QCheckBox("Enable Ratio", account_);
    up_ = Field("txtUp", "[0-9]*", 3);
    down_ = Field("txtDown", "[0-9]*", 3);
    typeRatio_ = new QComboBox(account_);
    for (const auto* key : {&lang::sCount1, &lang::sCount2, &lang::sCount3, &lang::sCount4})
        typeRatio_->addItem(Text(*key));
    // Credit has no validator and is saved as the text typed.
    credit_ = Field("txtCredit", "", 10);
    // The ratio's fields count only while the ratio is on.
    auto ratioFields = [this](bool on) {
        for (QWidget* w : {static_cast<QWidget*>(up_), static_cast<QWidget*>(down_),
                           static_cast<QWidget*>(typeRatio_), static_cast<QWidget*>(credit_)})
            w->setEnabled(on);
    };
    // Starts disabled since no login is loaded; LoadLogin's setChecked on ratio_ later switches
    // them through the toggled connection below.
    ratioFields(false);
    connect(ratio_, &QCheckBox::toggled, this, ratioFields);
    // Counts grid rows; a label and its field share a row because line advances only after the
    // field is placed.
    int line = 0;
    form->addWidget(new QLabel(Text(lang::sPass), account_), line, 0);
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(password_, 1);
    passwordRow->addWidget(showPassword_);
    form->addLayout(passwordRow, line++, 1, 1, 2);
    form->addWidget(new QLabel(Text(lang::sHome), account_), line, 0);
    // The root folder with its picker as wide as the other fields: a path
    // needs the room more than a number does.
    auto* homeRow = new QHBoxLayout;
    homeRow->addWidget(home_, 1);
    homeRow->addWidget(browseHome_);
    form->addLayout(homeRow, line++, 1, 1, 2);
    form->addWidget(disable_, line++, 0, 1, 3);
    form->addWidget(virtual_, line++, 0, 1, 3);
    form->addWidget(requireTls_, line++, 0, 1, 3);
    form->addWidget(new QLabel(Text(lang::sVirtual2), account_), line++, 0, 1, 3);
    form->addWidget(new QLabel(Text(lang::sMaxUser1) + " " + Text(lang::sMaxUser2), account_), line,
                    0);
    form->addWidget(maxUser_, line++, 1, 1, 2);
    form->addWidget(new QLabel(Text(lang::sMaxUserIP1) + " " + Text(lang::sMaxUserIP2), account_),
                    line, 0);
    form->addWidget(maxUserIP_, line++, 1, 1, 2);
    form->addWidget(new QLabel(Text(lang::sTimeOutLimit), account_), line, 0);
    // The time-out field spans one column, leaving column 2 for the label that follows it.
    form->addWidget(timeOut_, line, 1);
    form->addWidget(new QLabel(Text(lang::sNotLim), account_), line++, 2);
    form->addWidget(new QLabel(Text(lang::sMaxSpeed), account_), line, 0);
    form->addWidget(maxSpeed_, line++, 1, 1, 2);
    form->addWidget(new QLabel(Text(lang::sMaxUpSpeed), account_), line, 0);
    form->addWidget(maxUploadSpeed_, line++, 1, 1, 2);
    form->addWidget(ratio_, line, 0);
    auto* ratioRow = new QHBoxLayout;
    ratioRow->addWidget(new QLabel(Text(lang::sUP), account_));
    ratioRow->addWidget(up_);
    ratioRow->addWidget(new QLabel(Text(lang::sDown), account_));
    ratioRow->addWidget(down_);
    ratioRow->addWidget(new QLabel(Text(lang::sCredit), account_));
    ratioRow->addWidget(credit_, 1);
    form->addLayout(ratioRow, line++, 1, 1, 2);
    form->addWidget(new QLabel(Text(lang::sCount), account_), line, 0);
    form->addWidget(typeRatio_, line++, 1, 1, 2);
    form->addWidget(new QLabel(Text(lang::sEnterMessage), account_), line, 0);
    form->addWidget(enterMessage_, line++, 1, 1, 2);
    form->addWidget(new QLabel(Text(lang::sExitMessage), account_), line, 0);
    form->addWidget(exitMessage_, line++, 1, 1, 2);

    // Column 1, where the fields sit, takes the spare width.
    form->setColumnStretch(1, 1);

    // The access entries.
    auto* accessBox = new QGroupBox(Text(lang::sDirAcc), this);
    access_ = accessBox;
    entries_ = new QListWidget(accessBox);
    entries_->setObjectName("lstDir");
    // "|" separates an entry's fields: a folder holding one cannot be stored.
    directory_ = Field("txtDirectory", "[^|]*", 2047);
    directory_->setParent(accessBox);
    // The filter enables Add and Modify when this field gains focus (see eventFilter).
    directory_->installEventFilter(this);
    accessGuard_ = new TFolderFieldGuard(
        this, directory_, [this] { return account_->isEnabled(); },
        [this] { return Text(lang::sAccessDirInv); });
    browseDirectory_ = new QPushButton("...", accessBox);
    add_ = new QPushButton(Text(lang::sAdd), accessBox);
    modify_ = new QPushButton(Text(lang::sModify), accessBox);
    deleteEntry_ = new QPushButton(Text(lang::sDel), accessBox);
    for (QPushButton* b : {browseHome_, browseDirectory_, add_, modify_, deleteEntry_}) {
        b->setAutoDefault(false);
        // Only the two browse buttons start enabled; Add, Modify and Delete wait for a folder or
        // an entry.
        b->setEnabled(b == browseHome_ || b == browseDirectory_);
    }
    browseHome_->setFixedWidth(32);
    browseDirectory_->setFixedWidth(32);
    // Each right pairs a letter with its caption; Z is created but hidden and never connected, so
    // it stays in rights_ and Right('Z') still finds it, though the operator cannot click it.
    struct {
        char letter;
        const core::TLangKey* caption;
        bool shown;
    } const rights[] = {
        {'D', &lang::sDown, true},    {'U', &lang::sUP, true},      {'E', &lang::sDel, true},
        {'A', &lang::sDeny, true},    {'Y', &lang::sRenFile, true}, {'M', &lang::sMake, true},
        {'R', &lang::sRemove, true},  {'V', &lang::sLink, true},    {'S', &lang::sSubDir, true},
        {'Z', &lang::sRenDir, false},
    };
    auto* rightsGrid = new QGridLayout;
    rightsGrid->addWidget(new QLabel(Text(lang::sFiles), accessBox), 0, 0);
    rightsGrid->addWidget(new QLabel(Text(lang::sDir), accessBox), 0, 1);
    int fileRow = 1, dirRow = 1;
    for (const auto& r : rights) {
        auto* box = new QCheckBox(Text(*r.caption), accessBox);
        box->setObjectName(QString("chk") + r.letter);
        rights_.push_back({r.letter, box});
        if (!r.shown) {
            box->hide();
            continue;
        }
        // D, U, E, A and Y fill column 0 under the first heading, the rest fill column 1 under the
        // second, each column growing down from row 1.
        const bool fileRight = r.letter == 'D' || r.letter == 'U' || r.letter == 'E' ||
                               r.letter == 'A' || r.letter == 'Y';
        rightsGrid->addWidget(box, fileRight ? fileRow++ : dirRow++, fileRight ? 0 : 1);
        // clicked fires only on the operator's action, not on setChecked, so loading or unticking
        // the boxes never calls RightClicked.
        connect(box, &QCheckBox::clicked, this,
                [this, letter = r.letter] { RightClicked(letter); });
    }
    linkLabel_ = new QLabel(Text(lang::sNameLnk), accessBox);
    linkName_ = Field("txtLinkName", "[^/:<>?\\\\|]*", 255);
    linkName_->setParent(accessBox);
    // Hidden at the start; ClearFields hides them again for each login.
    linkLabel_->hide();
    linkName_->hide();
    auto* accessLayout = new QGridLayout(accessBox);
    accessLayout->addWidget(entries_, 0, 0, 1, 4);
    accessLayout->addWidget(directory_, 1, 0, 1, 3);
    accessLayout->addWidget(browseDirectory_, 1, 3);
    accessLayout->addWidget(add_, 2, 0);
    accessLayout->addWidget(modify_, 2, 1);
    accessLayout->addWidget(deleteEntry_, 2, 2);
    accessLayout->addLayout(rightsGrid, 3, 0, 1, 4);
    accessLayout->addWidget(linkLabel_, 4, 0);
    accessLayout->addWidget(linkName_, 4, 1, 1, 3);

    auto* right = new QVBoxLayout;
    right->addWidget(account_);
    right->addWidget(accessBox, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 2);

    // A click (also on the row already chosen) or the arrow keys load a login
    // or an entry; the lists' own changes below block these signals.
    connect(logins_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SelectLogin(logins_->row(item)); });
    // (A focus change makes a row current without choosing it: not loaded.)
    connect(logins_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && logins_->item(row)->isSelected()) SelectLogin(row);
    });
    connect(logins_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Delete is offered only while a login is selected.
        menuDelete_->setEnabled(!SelectedLogin().empty());
        loginMenu_->popup(logins_->viewport()->mapToGlobal(at));
    });
    // The button checks the typed name for forbidden characters; the menu item passes false and
    // takes the name as typed.
    connect(new_, &QPushButton::clicked, this, [this] { NewLogin(true); });
    connect(menuNew_, &QAction::triggered, this, [this] { NewLogin(false); });
    connect(copy_, &QPushButton::clicked, this, [this] { CopyLogin(); });
    connect(deleteUser_, &QPushButton::clicked, this, [this] { DeleteLogin(false); });
    connect(menuDelete_, &QAction::triggered, this, [this] { DeleteLogin(true); });
    connect(save_, &QPushButton::clicked, this, [this] { Save(); });
    connect(close_, &QPushButton::clicked, this, [this] { reject(); });
    connect(browseHome_, &QPushButton::clicked, this, [this] { BrowseHomeDirectory(); });
    connect(browseDirectory_, &QPushButton::clicked, this, [this] {
        // Starts the picker with no folder; a cancel or an empty choice leaves the field and the
        // buttons as they were.
        auto chosen = PickDirectory(QString());
        if (chosen && !chosen->isEmpty()) {
            directory_->setText(*chosen);
            add_->setEnabled(true);
            // Modify is enabled only when an entry is selected to apply the folder to.
            if (SelectedEntry() >= 0) modify_->setEnabled(true);
        }
    });
    connect(add_, &QPushButton::clicked, this, [this] { AddEntry(); });
    connect(modify_, &QPushButton::clicked, this, [this] { ModifyEntry(); });
    connect(deleteEntry_, &QPushButton::clicked, this, [this] { DeleteEntry(); });
    connect(entries_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SelectEntry(entries_->row(item)); });
    connect(entries_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && entries_->item(row)->isSelected()) SelectEntry(row);
    });
    // Keeps the selected entry's stored text in step with the link name: with text "new",
    // "/pub|V|old" becomes "/pub|V|new". Changes made while loading_ is set, or with no entry
    // selected, are ignored.
    connect(linkName_, &QLineEdit::textChanged, this, [this](const QString& text) {
        const int selected = SelectedEntry();
        if (loading_ || selected < 0) return;
        std::string& entry = full_[static_cast<size_t>(selected)];
        auto fields = Split(entry);
        // An entry with fewer than two fields, or with no V in its flags, is left as it is.
        if (fields.size() < 2 || fields[1].find('V') == std::string::npos) return;
        entry = fields[0] + "|" + fields[1] + "|" + text.toStdString();
    });

    // The list is filled, the fields emptied and both panels disabled until a login is chosen.
    ReloadLogins();
    ClearFields();
    SetAccountEnabled(false);
}

QString TfrmUserSetup::Text(const core::TLangKey& key) const {
    return QString::fromStdString(language_.Text(key));
}

// Builds a line edit owned by the dialog; an empty pattern sets no validator, and a validator
// belongs to its field. Some callers move the field into the access box afterwards.
QLineEdit* TfrmUserSetup::Field(const char* name, const QString& pattern, int maxLength) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    if (!pattern.isEmpty())
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), field));
    field->setMaxLength(maxLength);
    return field;
}

// A linear search over the boxes; a letter with no box gives nullptr.
QCheckBox* TfrmUserSetup::Right(char letter) const {
    for (const auto& [l, box] : rights_)
        if (l == letter) return box;
    return nullptr;
}

// A row that is only current, for example after a focus change, is not selected and gives an empty
// login.
std::string TfrmUserSetup::SelectedLogin() const {
    const QListWidgetItem* item = logins_->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

// Gives -1 when no row is both current and selected.
int TfrmUserSetup::SelectedEntry() const {
    const QListWidgetItem* item = entries_->currentItem();
    return item && item->isSelected() ? entries_->row(item) : -1;
}

// Blocked so that clearing and refilling do not fire currentRowChanged into SelectLogin;
// afterwards no row is selected.
void TfrmUserSetup::ReloadLogins() {
    const QSignalBlocker blocker(logins_);
    logins_->clear();
    for (const auto& login : store_.Logins())
        logins_->addItem(QString::fromStdString(login));
}

// The rights boxes end disabled here whatever on is.
void TfrmUserSetup::SetAccountEnabled(bool on) {
    account_->setEnabled(on);
    access_->setEnabled(on);
    for (const auto& [letter, box] : rights_)
        box->setEnabled(false);
}

// loading_ keeps the linkName_ clear from rewriting an entry; entries_ and full_ are cleared
// together so their rows stay paired.
void TfrmUserSetup::ClearFields() {
    loading_ = true;
    for (QLineEdit* f :
         {password_, home_, maxUser_, maxUserIP_, timeOut_, maxSpeed_, maxUploadSpeed_,
          enterMessage_, exitMessage_, directory_, linkName_, up_, down_, credit_})
        f->clear();
    for (QCheckBox* b : {disable_, virtual_, requireTls_, ratio_})
        b->setChecked(false);
    UntickRights();
    const QSignalBlocker blocker(entries_);
    entries_->clear();
    full_.clear();
    linkLabel_->hide();
    linkName_->hide();
    loading_ = false;
}

void TfrmUserSetup::UntickRights() {
    for (const auto& [letter, box] : rights_)
        box->setChecked(false);
}

// The row change is blocked so currentRowChanged does not call SelectLogin again from inside
// itself.
void TfrmUserSetup::SelectLogin(int row) {
    {
        const QSignalBlocker blocker(logins_);
        logins_->setCurrentRow(row);
    }
    ClearFields();
    // Read after the row change; an empty result leaves the cleared fields and the panels' enabled
    // state as they were.
    const std::string login = SelectedLogin();
    if (login.empty()) return;
    LoadLogin(login);
    SetAccountEnabled(true);
    // Compared in upper case, so "anonymous" and "Anonymous" both lock the password field.
    password_->setEnabled(common::UpperCase(login) != "ANONYMOUS");
}

void TfrmUserSetup::LoadLogin(const std::string& login) {
    // Raised for the whole fill so the link-name handler leaves full_ alone.
    loading_ = true;
    const access_control::TAccountForm f = access_control::LoadAccountForm(store_, login);
    password_->setText(QString::fromStdString(f.Password));
    home_->setText(QString::fromStdString(f.HomePath));
    timeOut_->setText(QString::number(f.TimeOut));
    maxUser_->setText(QString::number(f.MaxUser));
    maxUserIP_->setText(QString::number(f.MaxUserIP));
    maxSpeed_->setText(QString::number(f.MaxSpeed));
    maxUploadSpeed_->setText(QString::number(f.MaxUploadSpeed));
    virtual_->setChecked(f.VirtualDir);
    disable_->setChecked(f.UserDisable);
    requireTls_->setChecked(f.RequireTls);
    enterMessage_->setText(QString::fromStdString(f.EnterMessage));
    exitMessage_->setText(QString::fromStdString(f.ExitMessage));
    const QSignalBlocker blocker(entries_);
    for (const auto& entry : f.Entries) {
        // full_ keeps the stored text while the list shows only its first field, the folder, at
        // the same row.
        full_.push_back(entry);
        entries_->addItem(QString::fromStdString(Split(entry)[0]));
    }
    // Checking ratio_ enables the ratio fields through the toggled connection; their values are
    // filled only when the ratio is on, so otherwise they stay empty.
    ratio_->setChecked(f.Ratio);
    if (f.Ratio) {
        up_->setText(QString::number(f.Up));
        down_->setText(QString::number(f.Down));
        // Forced into the combo's four rows: a stored 7 shows row 3, a stored -1 row 0.
        typeRatio_->setCurrentIndex(std::clamp(f.TypeRatio, 0, 3));
        credit_->setText(QString::fromStdString(f.Credit));
    }
    loading_ = false;
}

// Signals are blocked while adding; the match is then loaded by calling SelectLogin directly. A
// row is always found, since the new item begins with its own name, but an earlier one wins: with
// "Bobby" listed first, adding "bob" selects "Bobby".
void TfrmUserSetup::AppendAndSelect(const QString& name) {
    const QSignalBlocker blocker(logins_);
    logins_->addItem(name);
    for (int i = 0; i < logins_->count(); ++i)
        if (logins_->item(i)->text().startsWith(name, Qt::CaseInsensitive)) {
            logins_->item(i)->setSelected(true);
            SelectLogin(i);
            return;
        }
}

void TfrmUserSetup::NewLogin(bool checkCharacters) {
    const auto name = AskLogin(Text(lang::sNewUser), Text(lang::sNLogin));
    if (!name) return;
    // Refuses backslash, slash, colon, bar, star, question mark, double quote and angle brackets.
    if (checkCharacters && name->contains(QRegularExpression(R"([\\/:|*?"<>])"))) {
        if (report_) report_(language_.Text(lang::sInvalidCarac));
        return;
    }
    AppendAndSelect(*name);
}

void TfrmUserSetup::CopyLogin() {
    const std::string source = SelectedLogin();
    if (source.empty()) return;
    const auto name = AskLogin(Text(lang::sNewUser), Text(lang::sNLogin));
    if (!name) return;
    if (name->contains(QRegularExpression(R"([\\/:|*?"<>])"))) {
        if (report_) report_(language_.Text(lang::sInvalidCarac));
        return;
    }
    // The checks throw the store's own exception type, so one handler reports a refused copy and a
    // failed store alike.
    try {
        if (store_.Logins().empty() || !store_.Exists(source))
            throw common::EIniFileException("The login " + source + " has nothing to copy");
        // A copy onto an existing login would mix both accounts' keys.
        if (store_.Exists(name->toStdString()) ||
            !logins_->findItems(*name, Qt::MatchFixedString).isEmpty())
            throw common::EIniFileException("The login " + name->toStdString() + " exists already");
        store_.Batch([&] { store_.CopyLogin(source, name->toStdString()); });
    } catch (const common::EIniFileException& e) {
        if (report_) report_(e.what());
        return;
    }
    AppendAndSelect(*name);
}

void TfrmUserSetup::DeleteLogin(bool fromMenu) {
    const std::string login = SelectedLogin();
    if (login.empty()) return;
    // Without ConfirmDelete nothing is asked; a false answer keeps the login. The question has the
    // login put into sAskDelUser.
    if (ConfirmDelete && !ConfirmDelete(QString::fromStdString(
                             core::FormatText(language_.Text(lang::sAskDelUser), {login}))))
        return;
    try {
        // On failure the report is made and the fields and list stay as they were.
        store_.EraseLogin(login);
    } catch (const common::EIniFileException& e) {
        if (report_) report_(e.what());
        return;
    }
    ClearFields();
    SetAccountEnabled(false);
    // The menu's item leaves the limits and message fields enabled, though empty.
    if (fromMenu) {
        account_->setEnabled(true);
        password_->setEnabled(false);
        home_->setEnabled(false);
        browseHome_->setEnabled(false);
    }
    // Reloaded from the store, so no row is selected afterwards.
    ReloadLogins();
}

void TfrmUserSetup::Save() {
    const std::string login = SelectedLogin();
    // Nothing is saved while no login is selected.
    if (login.empty()) return;
    access_control::TAccountForm f;
    // Every number first: an empty or too large one stops the save before
    // anything is written, with the focus back on its field.
    const std::string perAccount =
        language_.Text(lang::sMaxUser1) + " " + language_.Text(lang::sMaxUser2);
    const std::string perAddress =
        language_.Text(lang::sMaxUserIP1) + " " + language_.Text(lang::sMaxUserIP2);
    const struct {
        QLineEdit* field;
        int32_t* value;
        std::string caption; // names the field in the message
    } numbers[] = {{timeOut_, &f.TimeOut, language_.Text(lang::sTimeOutLimit)},
                   {maxSpeed_, &f.MaxSpeed, language_.Text(lang::sMaxSpeed)},
                   {maxUploadSpeed_, &f.MaxUploadSpeed, language_.Text(lang::sMaxUpSpeed)},
                   {maxUser_, &f.MaxUser, perAccount},
                   {maxUserIP_, &f.MaxUserIP, perAddress}};
    // "2147483648" passes TryParseInt64 but exceeds 2147483647, so it is reported and the focus
    // goes back to its field; text that does not parse is refused the same way.
    for (const auto& [field, value, caption] : numbers) {
        int64_t number = 0;
        if (!common::TryParseInt64(field->text().toStdString(), number) ||
            number > std::numeric_limits<int32_t>::max()) {
            if (report_)
                report_(common::TrimRight(caption) + " '" + field->text().toStdString() +
                        "' is not a valid integer value");
            field->setFocus();
            return;
        }
        *value = static_cast<int32_t>(number);
    }
    f.Password = password_->text().toStdString();
    f.UserDisable = disable_->isChecked();
    f.VirtualDir = virtual_->isChecked();
    f.RequireTls = requireTls_->isChecked();
    f.EnterMessage = enterMessage_->text().toStdString();
    f.ExitMessage = exitMessage_->text().toStdString();
    f.HomePath = home_->text().toStdString();
    // The stored text goes out, not the folders shown in the list.
    f.Entries = full_;
    f.Ratio = ratio_->isChecked();
    // toInt gives 0 for empty or unparsable text, so the ratio fields never stop a save.
    f.Up = up_->text().toInt();
    f.Down = down_->text().toInt();
    f.TypeRatio = typeRatio_->currentIndex();
    f.Credit = credit_->text().toStdString();
    try {
        access_control::SaveAccountForm(store_, login, f);
    } catch (const std::exception& e) { // a refused write, or no MD5 on this system
        if (report_) report_(e.what());
    }
}

void TfrmUserSetup::BrowseHomeDirectory() {
    // The picker opens at the home field's folder when IsDirectory accepts it, otherwise at the
    // root.
    const QString start = IsDirectory(home_->text()) ? home_->text()
                          : home_->text().isEmpty()  ? QString("/")
                                                     : QString("/");
    const auto chosen = PickDirectory(start);
    // The chosen folder, or the start folder when the picker returns nothing, passes through
    // WithSeparator before it is stored or compared.
    const QString path = WithSeparator(chosen ? *chosen : start);
    if (chosen) home_->setText(path);
    // The home becomes an entry without rights, unless it is the first one.
    if (!Storable(path)) return;
    const QSignalBlocker blocker(entries_);
    // Only row 0 is compared with the path; a match further down does not stop the append.
    if (entries_->count() == 0 || entries_->item(0)->text() != path) {
        entries_->addItem(path);
        // The path followed by kEmptyFlags keeps full_ paired with the row just added.
        full_.push_back(path.toStdString() + kEmptyFlags);
    }
}

bool TfrmUserSetup::eventFilter(QObject* watched, QEvent* event) {
    // Delete on the login list erases the selected login, and returning true keeps the list from
    // handling the key too.
    if (event->type() == QEvent::KeyPress && watched == logins_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete) {
            DeleteLogin(false);
            return true;
        }
    }
    // Focus entering the folder field enables Add and Modify even with no entry selected; the
    // event still goes on to the base filter.
    if (event->type() == QEvent::FocusIn && watched == directory_) {
        add_->setEnabled(true);
        modify_->setEnabled(true);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ui
