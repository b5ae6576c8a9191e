#include "ui/UserInfoPage.h"

#include "core/LanguageKeys.h"
#include "ui/UserListModel.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui {

namespace lang = core::lang;

namespace {
// Keys of the fields that have no caption of their own.
constexpr char kFileField[] = "File";
constexpr char kDoneField[] = "DoneSize";
constexpr char kSpeedField[] = "Speed";
} // namespace

TUserInfoPage::TUserInfoPage(server::THost& host, const core::TLanguage& language, QWidget* parent)
    : QWidget(parent), host_(host), language_(language) {
    model_ = new TUserListModel(host_.Users(), this);
    userBox_ = new QListView(this);
    userBox_->setObjectName("UserBox");
    userBox_->setModel(model_);
    userBox_->setSelectionMode(QAbstractItemView::SingleSelection);
    userBox_->setContextMenuPolicy(Qt::CustomContextMenu);
    columns_ = new QLabel(this);
    ipCaption_ = new QLabel(this);
    ipNote_ = new QLabel(this);
    ipNote_->setWordWrap(true);
    ipBox_ = new QListWidget(this);
    ipBox_->setObjectName("IPBox");
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 100);

    userMenu_ = new QMenu(this);
    disconnect_ = userMenu_->addAction(QString());
    ban_ = userMenu_->addAction(QString());
    abort_ = userMenu_->addAction(QString());

    struct {
        const core::TLangKey* caption;
        const char* name;
    } const layout[] = {
        {&lang::sConnect, lang::sConnect.Key},
        {&lang::sIdleTime, lang::sIdleTime.Key},
        {nullptr, kFileField},
        {&lang::sSessDown, lang::sSessDown.Key},
        {&lang::sSessUp, lang::sSessUp.Key},
        {&lang::sTotalDownload, lang::sTotalDownload.Key},
        {&lang::sTotalUpload, lang::sTotalUpload.Key},
        {&lang::Status, lang::Status.Key},
        {nullptr, kDoneField},
        {&lang::sTransfert, lang::sTransfert.Key},
        {&lang::sTempRest, lang::sTempRest.Key},
        {nullptr, kSpeedField},
    };
    auto* details = new QGridLayout;
    int row = 0;
    for (const auto& f : layout) {
        auto* label = new QLabel(this);
        auto* value = new QLabel(this);
        value->setObjectName(f.name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        details->addWidget(label, row, 0);
        details->addWidget(value, row, 1);
        fields_.push_back({f.caption, label, value});
        ++row;
    }
    details->addWidget(progress_, row, 0, 1, 2);
    details->setRowStretch(row + 1, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(columns_);
    left->addWidget(userBox_, 2);
    left->addWidget(ipCaption_);
    left->addWidget(ipBox_, 1);
    left->addWidget(ipNote_);
    auto* page = new QHBoxLayout(this);
    page->addLayout(left, 1);
    page->addLayout(details, 1);

    connect(userBox_, &QListView::customContextMenuRequested, this, [this](const QPoint& at) {
        UpdateMenu();
        userMenu_->popup(userBox_->viewport()->mapToGlobal(at));
    });
    // At once on selection; the menu's items follow it too.
    connect(userBox_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        UpdateMenu();
        RefreshDetails();
    });
    connect(userMenu_, &QMenu::aboutToShow, this, [this] { UpdateMenu(); });
    connect(disconnect_, &QAction::triggered, this, [this] {
        if (host_.Disconnect(static_cast<size_t>(SelectedRow()))) ShowNoTransfer();
    });
    connect(ban_, &QAction::triggered, this, [this] {
        if (host_.Ban(static_cast<size_t>(SelectedRow()))) ShowNoTransfer();
    });
    connect(abort_, &QAction::triggered, this,
            [this] { host_.Abort(static_cast<size_t>(SelectedRow())); });
    connect(ipBox_, &QListWidget::itemClicked, this,
            [](QListWidgetItem* item) { QApplication::clipboard()->setText(item->text()); });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { UpdateMenu(); });
    connect(&tick_, &QTimer::timeout, this, [this] { RefreshDetails(); });
    tick_.start(1000);
    UpdateMenu();
}

void TUserInfoPage::LoadTexts() {
    for (const TField& f : fields_)
        f.Label->setText(f.Caption ? QString::fromStdString(language_.Text(*f.Caption))
                                   : QString());
    columns_->setText(QString::fromStdString(language_.Text(lang::sIDNum) + " - " +
                                             language_.Text(lang::sUsername) + " - " +
                                             language_.Text(lang::sIP)));
    ipCaption_->setText(QString::fromStdString(language_.Text(lang::sIPList)));
    ipNote_->setText(QString::fromStdString(language_.Text(lang::sIPNote)));
    disconnect_->setText(QString::fromStdString(language_.Text(lang::sDisconnectUser)));
    ban_->setText(QString::fromStdString(language_.Text(lang::sBanIP)));
    abort_->setText(QString::fromStdString(language_.Text(lang::sAbortUser)));
    RefreshDetails();
}

void TUserInfoPage::RefreshAddresses() {
    ipBox_->clear();
    for (const auto& address : host_.InterfaceAddresses())
        ipBox_->addItem(QString::fromStdString(address));
}

int TUserInfoPage::SelectedRow() const {
    const QModelIndex current = userBox_->currentIndex();
    return current.isValid() && userBox_->selectionModel()->isSelected(current) ? current.row()
                                                                                : -1;
}

void TUserInfoPage::UpdateMenu() {
    const bool selected = SelectedRow() >= 0;
    for (QAction* action : {disconnect_, ban_, abort_})
        action->setEnabled(selected);
}

void TUserInfoPage::RefreshDetails() {
    const int row = SelectedRow();
    auto& monitor = host_.Monitor();
    Show(row >= 0 ? monitor.Details(static_cast<size_t>(row), monitor.Now())
                  : server::IdleDetails(language_));
}

QLabel* TUserInfoPage::Value(const char* key) const {
    for (const TField& f : fields_)
        if (f.Value->objectName() == key) return f.Value;
    return nullptr;
}

QString TUserInfoPage::FieldText(const char* key) const {
    const QLabel* label = Value(key);
    return label ? label->text() : QString();
}

void TUserInfoPage::Show(const server::TSessionDetails& d) {
    const auto& t = d.Text;
    auto set = [this](const char* key, const std::string& text) {
        Value(key)->setText(QString::fromStdString(text));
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
    // An upload has no size to measure against: the bar and the time left
    // keep what they showed.
    if (d.TimeLeftSeconds) set(lang::sTempRest.Key, t.TimeLeft);
    if (d.Progress) progress_->setValue(*d.Progress);
}

void TUserInfoPage::ShowNoTransfer() {
    const server::TSessionDetails idle = server::IdleDetails(language_);
    const auto& t = idle.Text;
    Value(lang::sTransfert.Key)->setText(QString::fromStdString(t.TransferTime));
    Value(kSpeedField)->setText(QString::fromStdString(t.Speed));
    Value(lang::Status.Key)->setText(QString::fromStdString(t.Status));
    Value(kFileField)->setText(QString::fromStdString(t.File));
    Value(kDoneField)->setText(QString::fromStdString(t.Done + "/" + t.Size));
    progress_->setValue(0);
}

} // namespace ui
