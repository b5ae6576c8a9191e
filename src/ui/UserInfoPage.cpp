/*
 * Builds the User Info page: a sorted table of sessions over TSessionTableModel, the machine's
 * address list, and a grid of detail values with a progress bar. The selection is kept as a
 * session id in selected_, not as a view row, and SelectedRow turns it back into the host's row
 * through host_.RowOf, so sorting and departures never move it to another session. A one-second
 * timer and every selection change call Show, with the selected row's details or the idle ones.
 * Menu actions use that id, ask through Confirm, and look the row up again after the answer.
 * Captions and menu texts start empty and are filled by LoadTexts.
 */
#include "ui/UserInfoPage.h"

#include "core/LanguageKeys.h"
#include "ui/ConfirmAction.h"
#include "ui/ElidedLabel.h"
#include "ui/ProgressDelegate.h"
#include "ui/SessionTableModel.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ui {

namespace lang = core::lang;

namespace {
// Keys of the fields that have no caption of their own.
constexpr char kFileField[] = "File";
constexpr char kDoneField[] = "DoneSize";
constexpr char kSpeedField[] = "Speed";

// Looks the key up in the language, fills its placeholders from args through core::FormatText, and
// converts the result to a QString.
QString Text(const core::TLanguage& language, const core::TLangKey& key,
             std::initializer_list<std::string> args = {}) {
    return QString::fromStdString(core::FormatText(language.Text(key), args));
}
} // namespace

TUserInfoPage::TUserInfoPage(server::THost& host, const core::TLanguage& language, QWidget* parent)
    : QWidget(parent), host_(host), language_(language) {
    // BuildTable comes first because the layout and the connections below use userBox_ and model_.
    BuildTable();
    ipCaption_ = new QLabel(this);
    ipCaption_->setWordWrap(true);
    ipNote_ = new QLabel(this);
    ipNote_->setWordWrap(true);
    ipBox_ = new QListWidget(this);
    ipBox_->setObjectName("IPBox");
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 100);

    userMenu_ = new QMenu(this);
    disconnect_ = userMenu_->addAction(QString());
    banMenu_ = userMenu_->addMenu(QString());
    // Adds one ban action per length in server::kBanLengths. Each lambda captures its own minutes,
    // and banFor_ keeps the pairs for BanFor and for LoadTexts.
    for (int minutes : server::kBanLengths) {
        QAction* action = banMenu_->addAction(QString());
        banFor_.push_back({minutes, action});
        connect(action, &QAction::triggered, this, [this, minutes] { BanSelected(minutes); });
    }
    abort_ = userMenu_->addAction(QString());

    auto* addresses = new QVBoxLayout;
    addresses->addWidget(ipCaption_);
    addresses->addWidget(ipBox_, 1);
    addresses->addWidget(ipNote_);
    auto* top = new QHBoxLayout;
    top->addWidget(userBox_, 3);
    top->addLayout(addresses, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(top, 1);
    page->addLayout(BuildDetails());

    // This is the default Confirm, and the member can be replaced before any action runs.
    Confirm = [this](const QString& question) {
        return ConfirmAction(this, host_.Settings(), language_, question);
    };
    connect(userBox_, &QTableView::customContextMenuRequested, this, [this](const QPoint& at) {
        // The enabled states are brought up to date before the popup, so they match the selection
        // at the moment of the click.
        UpdateMenu();
        userMenu_->popup(userBox_->viewport()->mapToGlobal(at));
    });
    connect(userBox_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { SelectionChanged(); });
    // While leaving_ is set, SelectionChanged ignores whatever the view does to the selection as
    // rows go. SessionLeft then clears the flag in KeepSelection and restores the operator's
    // choice.
    connect(model_, &TSessionTableModel::SessionLeaving, this, [this] { leaving_ = true; });
    connect(model_, &TSessionTableModel::SessionLeft, this, [this] { KeepSelection(); });
    connect(userMenu_, &QMenu::aboutToShow, this, [this] { UpdateMenu(); });
    connect(disconnect_, &QAction::triggered, this, [this] { DisconnectSelected(); });
    connect(abort_, &QAction::triggered, this, [this] {
        // The host's row comes from the selected session id, not from the view's row, which
        // sorting may have moved.
        if (const int row = SelectedRow(); row >= 0) host_.Abort(static_cast<size_t>(row));
    });
    connect(ipBox_, &QListWidget::itemClicked, this,
            [](QListWidgetItem* item) { QApplication::clipboard()->setText(item->text()); });
    connect(&tick_, &QTimer::timeout, this, [this] { Refresh(); });
    tick_.start(1000);
    UpdateMenu();
}

void TUserInfoPage::BuildTable() {
    model_ = new TSessionTableModel(host_, language_, this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(TSessionTableModel::SortRole);
    // A dynamic sort moves rows whenever the model's data changes, which is one reason the
    // selection is held by session id.
    sorted_->setDynamicSortFilter(true);
    userBox_ = new QTableView(this);
    userBox_->setObjectName("UserBox");
    userBox_->setModel(sorted_);
    userBox_->setSelectionMode(QAbstractItemView::SingleSelection);
    userBox_->setSelectionBehavior(QAbstractItemView::SelectRows);
    userBox_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    userBox_->setSortingEnabled(true);
    userBox_->sortByColumn(TSessionTableModel::colSession, Qt::AscendingOrder);
    userBox_->setContextMenuPolicy(Qt::CustomContextMenu);
    userBox_->setWordWrap(false);
    userBox_->setTextElideMode(Qt::ElideMiddle);
    userBox_->verticalHeader()->hide();
    // The session's line, its start and its speed whole; the file takes the
    // room that is left (cut in the middle, whole in its tooltip).
    QHeaderView* header = userBox_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(TSessionTableModel::colFile, QHeaderView::Stretch);
    header->setSectionResizeMode(TSessionTableModel::colProgress, QHeaderView::Fixed);
    // The progress column keeps a fixed width of 90 pixels and is drawn by TProgressDelegate from
    // ProgressRole.
    header->resizeSection(TSessionTableModel::colProgress, 90);
    userBox_->setItemDelegateForColumn(
        TSessionTableModel::colProgress,
        new TProgressDelegate(TSessionTableModel::ProgressRole, userBox_));
}

// Each entry puts its caption at (row, column) and its value at column + 1, spanning span columns.
// Rows 0 to 4 hold two pairs each, and rows 5 to 8 hold one value across columns 1 to 3. A value's
// object name is its caption key or field constant, and Value finds it by that name.
QLayout* TUserInfoPage::BuildDetails() {
    // Two fixed columns of caption and value: values that change never move
    // the captions, and a value too long for its place is cut, whole in its
    // tooltip.
    struct {
        const core::TLangKey* caption;
        const char* name;
        int row, column, span;
    } const layout[] = {
        {&lang::sConnect, lang::sConnect.Key, 0, 0, 1},
        {&lang::sIdleTime, lang::sIdleTime.Key, 0, 2, 1},
        {&lang::sSessDown, lang::sSessDown.Key, 1, 0, 1},
        {&lang::sSessUp, lang::sSessUp.Key, 1, 2, 1},
        {&lang::sTotalDownload, lang::sTotalDownload.Key, 2, 0, 1},
        {&lang::sTotalUpload, lang::sTotalUpload.Key, 2, 2, 1},
        {&lang::Status, lang::Status.Key, 3, 0, 1},
        {nullptr, kSpeedField, 3, 2, 1},
        {&lang::sTransfert, lang::sTransfert.Key, 4, 0, 1},
        {&lang::sTempRest, lang::sTempRest.Key, 4, 2, 1},
        {nullptr, kFileField, 5, 0, 3},
        {nullptr, kDoneField, 6, 0, 3},
        {&lang::sRatioState, lang::sRatioState.Key, 7, 0, 3},
        {&lang::sEncryption, lang::sEncryption.Key, 8, 0, 3},
    };
    auto* details = new QGridLayout;
    details->setHorizontalSpacing(6);
    details->setVerticalSpacing(2);
    for (const auto& f : layout) {
        auto* label = new QLabel(this);
        auto* value =
            new TElidedLabel(f.name == kFileField ? Qt::ElideMiddle : Qt::ElideRight, this);
        value->setObjectName(f.name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        details->addWidget(label, f.row, f.column);
        details->addWidget(value, f.row, f.column + 1, 1, f.span);
        fields_.push_back({f.caption, label, value});
    }
    // The progress bar takes row 9 across all four columns.
    details->addWidget(progress_, 9, 0, 1, 4);
    // Only the two value columns stretch, so the captions keep their width.
    details->setColumnStretch(1, 1);
    details->setColumnStretch(3, 1);
    return details;
}

void TUserInfoPage::LoadTexts() {
    for (const TField& f : fields_)
        f.Label->setText(f.Caption ? Text(language_, *f.Caption) : QString());
    model_->LoadTexts();
    ipCaption_->setText(Text(language_, lang::sIPList));
    ipNote_->setText(Text(language_, lang::sIPNote));
    disconnect_->setText(Text(language_, lang::sDisconnectUser));
    banMenu_->setTitle(Text(language_, lang::sBanIP));
    for (const auto& [minutes, action] : banFor_)
        action->setText(QString::fromStdString(server::BanLengthText(language_, minutes)));
    abort_->setText(Text(language_, lang::sAbortUser));
    // Refresh runs at the end so the values are shown again in the new language.
    Refresh();
}

void TUserInfoPage::RefreshAddresses() {
    ipBox_->clear();
    for (const auto& address : host_.InterfaceAddresses())
        ipBox_->addItem(QString::fromStdString(address));
}

// Searches banFor_ in order and returns null for a length that is not one of server::kBanLengths.
QAction* TUserInfoPage::BanFor(int minutes) const {
    for (const auto& [length, action] : banFor_)
        if (length == minutes) return action;
    return nullptr;
}

int TUserInfoPage::SelectedRow() const {
    const auto row = host_.RowOf(selected_);
    // The result is -1 when nothing is selected (0) or when the session is no longer in the host's
    // list.
    return selected_ != 0 && row ? static_cast<int>(*row) : -1;
}

void TUserInfoPage::SelectionChanged() {
    if (leaving_) return;
    const QModelIndexList rows = userBox_->selectionModel()->selectedRows();
    // The proxy row is mapped to the source row before the session id is read, because the view
    // shows sorted rows.
    selected_ = rows.isEmpty() ? 0 : model_->SessionId(sorted_->mapToSource(rows.first()).row());
    UpdateMenu();
    // The details are shown at once instead of waiting for the next tick.
    Show(SelectedRow() >= 0
             ? host_.Monitor().Details(static_cast<size_t>(SelectedRow()), host_.Monitor().Now())
             : server::IdleDetails(language_));
}

void TUserInfoPage::SelectSession(int32_t session) {
    // Scans the proxy's rows for the session id. setCurrentIndex emits selectionChanged, which
    // sets selected_ through SelectionChanged; if no row matches, nothing changes.
    for (int r = 0; r < sorted_->rowCount(); ++r) {
        const QModelIndex index = sorted_->index(r, 0);
        if (index.data(TSessionTableModel::SessionRole).toInt() != session) continue;
        userBox_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
        return;
    }
}

void TUserInfoPage::KeepSelection() {
    // The view may have moved the selection onto the row that took the
    // leaving session's place: the operator never chose that one.
    leaving_ = false;
    const int32_t chosen = selected_;
    // Example: session 7 is selected and session 5 leaves, so 7 is selected again. If 7 itself
    // leaves, selected_ stays 0 and the idle details are shown.
    const bool stays = chosen != 0 && host_.RowOf(chosen).has_value();
    {
        // The signals are blocked so that SelectionChanged does not run while the selection is
        // half cleared.
        const QSignalBlocker quiet(userBox_->selectionModel());
        userBox_->selectionModel()->clearSelection();
        userBox_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    selected_ = 0;
    if (stays) SelectSession(chosen);
    userBox_->viewport()->update();
    // This is called explicitly because, when the session left, the selection was already empty
    // and no signal fires to show the idle details.
    SelectionChanged();
}

void TUserInfoPage::UpdateMenu() {
    const bool selected = SelectedRow() >= 0;
    for (QAction* action : {disconnect_, banMenu_->menuAction(), abort_})
        action->setEnabled(selected);
}

void TUserInfoPage::DisconnectSelected() {
    // The id is taken before the modal question, because selected_ may change while the question
    // is open.
    const int32_t session = selected_;
    const auto row = host_.RowOf(session);
    if (!session || !row) return;
    const std::string line = host_.Users().At(*row).Line;
    if (!Confirm(Text(language_, lang::sAskDisconnect, {line}))) return;
    // The session may have left while the question was open.
    const auto still = host_.RowOf(session);
    // The transfer fields are reset only when the host reports that the disconnect succeeded.
    if (still && host_.Disconnect(*still)) ShowNoTransfer();
}

void TUserInfoPage::BanSelected(int minutes) {
    const int32_t session = selected_;
    const auto row = host_.RowOf(session);
    if (!session || !row) return;
    const ftp::TFtpCtrlSocket* client = host_.Monitor().SessionOf(*row);
    // No ban is made without a control socket, since the address comes from it.
    if (!client) return;
    const std::string address = client->PeerAddr();
    if (!Confirm(
            Text(language_, lang::sAskBan, {address, server::BanLengthText(language_, minutes)})))
        return;
    const auto still = host_.RowOf(session);
    // The row is looked up again after the question, as in DisconnectSelected.
    if (still && host_.Ban(*still, minutes)) ShowNoTransfer();
}

void TUserInfoPage::Refresh() {
    model_->Refresh();
    const int row = SelectedRow();
    auto& monitor = host_.Monitor();
    Show(row >= 0 ? monitor.Details(static_cast<size_t>(row), monitor.Now())
                  : server::IdleDetails(language_));
}

// A linear search by object name that returns null for an unknown key. Show and ShowNoTransfer
// dereference the result unchecked, so the keys they pass must be names from BuildDetails.
TElidedLabel* TUserInfoPage::Value(const char* key) const {
    for (const TField& f : fields_)
        if (f.Value->objectName() == key) return f.Value;
    return nullptr;
}

QWidget* TUserInfoPage::Field(const char* key) const {
    return Value(key);
}

QString TUserInfoPage::FieldText(const char* key) const {
    const TElidedLabel* label = Value(key);
    return label ? label->FullText() : QString();
}

void TUserInfoPage::Show(const server::TSessionDetails& d) {
    const auto& t = d.Text;
    auto set = [this](const char* key, const std::string& text) {
        Value(key)->SetFullText(QString::fromStdString(text));
    };
    set(lang::sConnect.Key, t.ConnectedTime);
    set(lang::sIdleTime.Key, t.IdleTime);
    set(kFileField, t.File);
    set(lang::sSessDown.Key, t.SessionDownload);
    set(lang::sSessUp.Key, t.SessionUpload);
    set(lang::sTotalDownload.Key, t.TotalDownload);
    set(lang::sTotalUpload.Key, t.TotalUpload);
    set(lang::Status.Key, t.Status);
    set(kDoneField, t.Done + "/" + t.Size);
    set(lang::sTransfert.Key, t.TransferTime);
    set(kSpeedField, t.Speed);
    set(lang::sRatioState.Key, t.Ratio);
    // An upload has no size to measure against: the bar and the time left
    // keep what they showed.
    if (d.TimeLeftSeconds) set(lang::sTempRest.Key, t.TimeLeft);
    // A progress value that is absent leaves the bar where it was.
    if (d.Progress) progress_->setValue(*d.Progress);
    set(lang::sEncryption.Key, t.Encryption);
}

// Resets only the transfer fields and the bar; the connection times and totals stay until the next
// Refresh.
void TUserInfoPage::ShowNoTransfer() {
    const server::TSessionDetails idle = server::IdleDetails(language_);
    const auto& t = idle.Text;
    Value(lang::sTransfert.Key)->SetFullText(QString::fromStdString(t.TransferTime));
    Value(kSpeedField)->SetFullText(QString::fromStdString(t.Speed));
    Value(lang::Status.Key)->SetFullText(QString::fromStdString(t.Status));
    Value(kFileField)->SetFullText(QString::fromStdString(t.File));
    Value(kDoneField)->SetFullText(QString::fromStdString(t.Done + "/" + t.Size));
    progress_->setValue(0);
}

} // namespace ui
