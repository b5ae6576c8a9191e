/*
 * Edits the deny and allow IP pattern lists in memory and writes both at Close or Escape. The
 * radio buttons decide which list Chosen returns, and ShowChosen refills the widget from it. The
 * widget's rows therefore stay index-aligned with the chosen vector, and Add, Modify and Delete
 * change both together. The lists as first read are kept, so that SaveAndClose can merge in
 * changes the file received while the dialog was open.
 */
#include "ui/IpAccessDialog.h"

#include "common/IniFile.h"
#include "core/LanguageKeys.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <memory>

namespace ui {

namespace lang = core::lang;

TfrmIPAccess::TfrmIPAccess(const std::string& configPath, const core::TLanguage& language,
                           core::TReportFunction report, QWidget* parent)
    : QDialog(parent), store_(configPath), report_(std::move(report)) {
    setObjectName("frmIPAccess");
    auto text = [&](const core::TLangKey& key) {
        return QString::fromStdString(language.Text(key));
    };
    setWindowTitle(text(lang::sIPAccess));
    list_ = new QListWidget(this);
    deny_ = new QRadioButton(text(lang::sIPDeny), this);
    allow_ = new QRadioButton(text(lang::sIPAccept), this);
    pattern_ = new QLineEdit(this);
    // Digits, dots and stars only, as typed.
    pattern_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9.*]*"), pattern_));
    add_ = new QPushButton(text(lang::sAdd), this);
    modify_ = new QPushButton(text(lang::sModify), this);
    delete_ = new QPushButton(text(lang::sDel), this);
    close_ = new QPushButton(text(lang::sClose), this);
    for (QPushButton* b : {add_, modify_, delete_, close_})
        b->setAutoDefault(false);
    add_->setDefault(true); // Enter in the pattern field adds it

    auto* choice = new QHBoxLayout;
    choice->addWidget(deny_);
    choice->addWidget(allow_);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {add_, modify_, delete_, close_})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(text(lang::sIPListRes), this));
    layout->addLayout(choice);
    layout->addWidget(list_);
    auto* patternRow = new QHBoxLayout;
    patternRow->addWidget(new QLabel(text(lang::sIP), this));
    patternRow->addWidget(pattern_);
    layout->addLayout(patternRow);
    layout->addLayout(buttons);
    setTabOrder(deny_, allow_);
    setTabOrder(allow_, list_);
    setTabOrder(list_, pattern_);
    setTabOrder(pattern_, add_);
    setTabOrder(add_, modify_);
    setTabOrder(modify_, delete_);
    setTabOrder(delete_, close_);

    // Both copies start equal. The loaded ones are never changed afterwards and serve as the base
    // of the merge.
    denyList_ = loadedDeny_ = store_.DenyList();
    allowList_ = loadedAllow_ = store_.AllowList();
    deny_->setChecked(true);
    ShowChosen();

    // Only deny's toggled signal is connected: with two radio buttons, switching either way
    // toggles deny.
    connect(deny_, &QRadioButton::toggled, this, [this] { ShowChosen(); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Picking a row copies its pattern into the field for Modify; a row of -1 is ignored.
        if (row >= 0) pattern_->setText(list_->item(row)->text());
    });
    connect(add_, &QPushButton::clicked, this, [this] { Add(); });
    connect(modify_, &QPushButton::clicked, this, [this] { Modify(); });
    connect(delete_, &QPushButton::clicked, this, [this] { Delete(); });
    connect(close_, &QPushButton::clicked, this, [this] { SaveAndClose(); });
    pattern_->setFocus();
}

void TfrmIPAccess::ShowChosen() {
    // Signals are blocked so that clearing and refilling the list do not fire currentRowChanged
    // and overwrite the field.
    list_->blockSignals(true);
    list_->clear();
    for (const auto& pattern : Chosen())
        list_->addItem(QString::fromStdString(pattern));
    list_->blockSignals(false);
}

void TfrmIPAccess::Add() {
    // An empty field adds nothing, but a duplicate pattern is added again.
    if (pattern_->text().isEmpty()) return;
    Chosen().push_back(pattern_->text().toStdString());
    list_->addItem(pattern_->text());
    pattern_->clear();
}

void TfrmIPAccess::Modify() {
    const int row = list_->currentRow();
    // The current row must also be selected, so a row that only holds the current-item mark is
    // left alone.
    if (row < 0 || !list_->currentItem()->isSelected()) return;
    // The field's text replaces the entry as it stands, even when it is empty.
    Chosen()[static_cast<size_t>(row)] = pattern_->text().toStdString();
    list_->item(row)->setText(pattern_->text());
    pattern_->clear();
}

void TfrmIPAccess::Delete() {
    const int row = list_->currentRow();
    if (row < 0 || !list_->currentItem()->isSelected()) return;
    Chosen().erase(Chosen().begin() + row);
    list_->blockSignals(true);
    // takeItem hands the item back to the caller, and unique_ptr deletes it.
    std::unique_ptr<QListWidgetItem> removed(list_->takeItem(row));
    // With signals still blocked, resetting the current row does not copy a neighbouring pattern
    // into the field.
    list_->setCurrentRow(-1);
    list_->blockSignals(false);
    pattern_->clear();
}

void TfrmIPAccess::SaveAndClose() {
    try {
        // The server may have banned an address or lifted a ban while the
        // dialog was open: those changes are kept beside the operator's.
        store_.Write(
            access_control::WithChangesSince(denyList_, loadedDeny_, store_.DenyList()),
            access_control::WithChangesSince(allowList_, loadedAllow_, store_.AllowList()));
    } catch (const common::EIniFileException& e) {
        if (report_) report_(e.what());
        return;
    }
    accept();
}

void TfrmIPAccess::keyPressEvent(QKeyEvent* event) {
    // Escape is Close: it saves.
    if (event->key() == Qt::Key_Escape) {
        SaveAndClose();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace ui
