/*
 * Places a log view under a search row and a filter row and wires them together. Find, Next and
 * Previous search the view, and each change to the kind choice, field choice or value field
 * rebuilds a TLogFilter. Copy and Save act on the view's selected lines and its whole text, and
 * they do the same when the view's own menu asks for them. Buttons, labels and choice entries stay
 * blank until LoadTexts runs. PickSaveFile and Warn start as platform dialogs and can be replaced.
 */
#include "ui/LogPage.h"

#include "core/LanguageKeys.h"
#include "core/LogFilter.h"
#include "ui/LogViewWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSaveFile>
#include <QVBoxLayout>

namespace ui {

namespace lang = core::lang;

namespace {
// The kind choice's entries after "All entries", in their order.
constexpr core::TLogKind kKinds[] = {core::TLogKind::Server,  core::TLogKind::Session,
                                     core::TLogKind::Command, core::TLogKind::Transfer,
                                     core::TLogKind::Refusal, core::TLogKind::Operator};
// kKindCaptions[i] names kKinds[i]. Both sit one entry lower in the combo, behind All entries.
constexpr const core::TLangKey* kKindCaptions[] = {&lang::sKindServer,  &lang::sKindSession,
                                                   &lang::sKindCommand, &lang::sKindTransfer,
                                                   &lang::sKindRefusal, &lang::sKindOperator};
// The field choice's entries, in the order of TLogFilter::TField.
constexpr const core::TLangKey* kFieldCaptions[] = {
    &lang::sOnlyAll, &lang::sOnlySession, &lang::sOnlyUser, &lang::sOnlyAddress, &lang::sOnlyText};
} // namespace

TLogPage::TLogPage(core::TLogView& model, const core::TLanguage& language, QWidget* parent)
    : QWidget(parent), language_(language) {
    setObjectName("LogPage");
    view_ = new TLogViewWidget(model, this);
    view_->setObjectName("LogView");
    find_ = new QLineEdit(this);
    find_->setObjectName("txtFind");
    find_->setClearButtonEnabled(true);
    previous_ = new QPushButton(this);
    next_ = new QPushButton(this);
    copy_ = new QPushButton(this);
    save_ = new QPushButton(this);
    kind_ = new QComboBox(this);
    kind_->setObjectName("cbKind");
    field_ = new QComboBox(this);
    field_->setObjectName("cbOnly");
    value_ = new QLineEdit(this);
    value_->setObjectName("txtOnly");
    value_->setClearButtonEnabled(true);
    value_->setMaxLength(255);
    // One entry more than kKinds, because index 0 is All entries: six kinds give seven entries.
    for (size_t i = 0; i <= std::size(kKinds); ++i)
        kind_->addItem(QString());
    // A field entry's index is the value cast to TLogFilter::TField in ApplyFilter.
    for (size_t i = 0; i < std::size(kFieldCaptions); ++i)
        field_->addItem(QString());

    auto* searchRow = new QHBoxLayout;
    findLabel_ = new QLabel(this);
    kindLabel_ = new QLabel(this);
    onlyLabel_ = new QLabel(this);
    searchRow->addWidget(findLabel_);
    searchRow->addWidget(find_, 1);
    searchRow->addWidget(previous_);
    searchRow->addWidget(next_);
    searchRow->addSpacing(8);
    searchRow->addWidget(copy_);
    searchRow->addWidget(save_);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(kindLabel_);
    filterRow->addWidget(kind_, 1);
    filterRow->addWidget(onlyLabel_);
    filterRow->addWidget(field_, 1);
    filterRow->addWidget(value_, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addLayout(searchRow);
    layout->addLayout(filterRow);
    layout->addWidget(view_, 1);

    PickSaveFile = [this](const QString& suggested) -> std::optional<QString> {
        const QString chosen = QFileDialog::getSaveFileName(this, QString(), suggested,
                                                            "Text File (*.txt);;All Files (*)");
        // An empty name from the picker means cancelled and becomes nothing.
        if (chosen.isEmpty()) return std::nullopt;
        return chosen;
    };
    Warn = [this](const QString& message) { QMessageBox::warning(this, windowTitle(), message); };

    // Enter and Next search forwards, and Previous passes true to search backwards.
    connect(find_, &QLineEdit::returnPressed, this, [this] { view_->Find(find_->text(), false); });
    connect(next_, &QPushButton::clicked, this, [this] { view_->Find(find_->text(), false); });
    connect(previous_, &QPushButton::clicked, this, [this] { view_->Find(find_->text(), true); });
    connect(copy_, &QPushButton::clicked, this, [this] { CopyLines(); });
    connect(save_, &QPushButton::clicked, this, [this] { SaveView(); });
    connect(view_, &TLogViewWidget::CopyLinesRequested, this, [this] { CopyLines(); });
    connect(view_, &TLogViewWidget::SaveRequested, this, [this] { SaveView(); });
    // Any of the three changes rebuilds the whole filter from all three controls.
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
    connect(field_, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
    connect(value_, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
}

void TLogPage::LoadTexts() {
    auto text = [this](const core::TLangKey& key) {
        return QString::fromStdString(language_.Text(key));
    };
    findLabel_->setText(text(lang::sFind));
    kindLabel_->setText(text(lang::sShowKind));
    onlyLabel_->setText(text(lang::sOnly));
    previous_->setText(text(lang::sFindPrev));
    next_->setText(text(lang::sFindNext));
    copy_->setText(text(lang::sCopyLines));
    save_->setText(text(lang::sSaveLog));
    kind_->setItemText(0, text(lang::sAllKinds));
    for (size_t i = 0; i < std::size(kKindCaptions); ++i)
        kind_->setItemText(static_cast<int>(i + 1), text(*kKindCaptions[i]));
    for (size_t i = 0; i < std::size(kFieldCaptions); ++i)
        field_->setItemText(static_cast<int>(i), text(*kFieldCaptions[i]));
    // The view's context menu uses the same captions as the two buttons.
    view_->SetMenuCaptions(text(lang::sCopyLines), text(lang::sSaveLog));
}

void TLogPage::ApplyFilter() {
    core::TLogFilter filter;
    const int kind = kind_->currentIndex();
    // Index 0 (All entries) or -1 (no entry) leaves Kind unset. For example, index 3 gives
    // kKinds[2], Command.
    if (kind > 0 && kind <= static_cast<int>(std::size(kKinds)))
        filter.Kind = kKinds[static_cast<size_t>(kind - 1)];
    // An index of -1 from an empty combo is clamped to 0, the first field.
    filter.Field = static_cast<core::TLogFilter::TField>(std::max(0, field_->currentIndex()));
    filter.Value = value_->text().toStdString();
    // "Everything" needs no value: the field stays for the next choice.
    value_->setEnabled(filter.Field != core::TLogFilter::lfAll);
    view_->SetFilter(filter);
}

void TLogPage::CopyLines() {
    QApplication::clipboard()->setText(view_->SelectedLines());
}

void TLogPage::SaveView() {
    // The suggested name carries today's date in ISO form.
    const QString suggested = "log-view-" + QDate::currentDate().toString(Qt::ISODate) + ".txt";
    const std::optional<QString> path = PickSaveFile(suggested);
    if (!path) return;
    // Written beside the file and renamed over it: a failure leaves no half file.
    QSaveFile file(*path);
    // The added newline ends the file with a line break.
    const QByteArray text = (view_->ViewText() + '\n').toUtf8();
    // A failed open, a short write or a failed commit each warn with the path. Only commit
    // replaces the target file.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        Warn(QString("Unable to write to %1").arg(*path));
}

} // namespace ui
