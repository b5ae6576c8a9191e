// The user editor's access part: the entries of the selected login with
// their rights boxes and link name.
#include "ui/UserEditor.h"

#include "core/LanguageKeys.h"
#include "ui/UserEditorText.h"

namespace ui {

namespace lang = core::lang;
using namespace user_editor;

// Entries are stored as "path|flags|link" and Split cuts them at every "|". A bar inside the path
// would make everything after it read as flags, so such a path is refused and reported when
// report_ is set.
bool TfrmUserSetup::Storable(const QString& path) {
    if (!path.contains('|')) return true;
    if (report_)
        report_("A folder whose name holds \"|\" cannot have an access entry: " +
                path.toStdString());
    return false;
}

void TfrmUserSetup::AddEntry() {
    if (directory_->text().isEmpty() || !Storable(directory_->text())) return;
    // The list's own signals stay quiet while rows are added and selected; SelectEntry is called
    // directly instead.
    const QSignalBlocker blocker(entries_);
    const QString path = WithSeparator(directory_->text());
    directory_->setText(path);
    entries_->addItem(path);
    // The new entry has no rights and no link: "|" followed by 11 underscores (10 flag letters
    // plus one trailing "_") and a final "|". full_ stays aligned index by index with the list's
    // rows.
    full_.push_back(path.toStdString() + kEmptyFlags);
    // Selects the first row, in list order, whose text begins with the new path, ignoring case,
    // and loads its rights.
    for (int i = 0; i < entries_->count(); ++i)
        if (entries_->item(i)->text().startsWith(path, Qt::CaseInsensitive)) {
            entries_->setCurrentRow(i);
            SelectEntry(i);
            return;
        }
}

void TfrmUserSetup::ModifyEntry() {
    const int row = SelectedEntry();
    if (directory_->text().isEmpty() || row < 0 || !Storable(directory_->text())) return;
    const QSignalBlocker blocker(entries_);
    // The old entry is copied before the erase, because its rights are reused below.
    const std::string old = full_[static_cast<size_t>(row)];
    full_.erase(full_.begin() + row);
    // takeItem hands the item to the caller, and the unique_ptr deletes it.
    std::unique_ptr<QListWidgetItem> removed(entries_->takeItem(row));
    const QString path = WithSeparator(directory_->text());
    // The modified entry is appended, so it moves to the end of both the list and full_.
    entries_->addItem(path);
    // The rights travel with the entry; a hand-edited entry without any keeps none.
    const size_t bar = old.find('|');
    full_.push_back(path.toStdString() +
                    (bar == std::string::npos ? kEmptyFlags : old.substr(bar)));
    // The selection is cleared, so the rights boxes no longer belong to any row.
    entries_->setCurrentRow(-1);
    entries_->clearSelection();
}

void TfrmUserSetup::DeleteEntry() {
    const int row = SelectedEntry();
    if (row < 0) {
        if (report_) report_(language_.Text(lang::sNoSelChemin));
        entries_->setFocus();
        return;
    }
    const QSignalBlocker blocker(entries_);
    // The same row is removed from full_ and from the list so the two stay aligned.
    full_.erase(full_.begin() + row);
    std::unique_ptr<QListWidgetItem> removed(entries_->takeItem(row));
    entries_->setCurrentRow(-1);
    entries_->clearSelection();
    directory_->clear();
    linkLabel_->hide();
    linkName_->hide();
    UntickRights();
}

void TfrmUserSetup::SelectEntry(int row) {
    if (row < 0 || static_cast<size_t>(row) >= full_.size()) return;
    // loading_ stays true while the boxes and fields are set from the entry, and is reset at the
    // end.
    loading_ = true;
    // The fields are path, flags and link name, in that order.
    auto fields = Split(full_[static_cast<size_t>(row)]);
    directory_->setText(QString::fromStdString(fields[0]));
    std::string flags = fields.size() > 1 ? fields[1] : "";
    // A link without its name: the entry reads as one without rights.
    if (flags.find('V') != std::string::npos && fields.size() < 3) flags.clear();
    // Each box is set by whether its letter appears anywhere in the flags, so their order does not
    // matter.
    for (const auto& [letter, box] : rights_) {
        const bool has = flags.find(letter) != std::string::npos;
        if (letter == 'Z' && has) continue; // left as it is
        box->setChecked(has);
    }
    const bool link = flags.find('V') != std::string::npos;
    linkLabel_->setVisible(link);
    linkName_->setVisible(link);
    linkName_->setText(link ? QString::fromStdString(fields[2]) : QString());
    for (const auto& [letter, box] : rights_)
        box->setEnabled(true);
    deleteEntry_->setEnabled(true);
    add_->setEnabled(true);
    modify_->setEnabled(true);
    loading_ = false;
}

void TfrmUserSetup::RightClicked(char letter) {
    QCheckBox* box = Right(letter);
    if (SelectedEntry() < 0) {
        // The click is undone: nothing to put the right on.
        box->setChecked(!box->isChecked());
        if (report_) report_(language_.Text(lang::sNoRep));
        return;
    }
    if (letter == 'A') {
        // No Access stays ticked and clears every other right.
        for (const auto& [l, b] : rights_)
            b->setChecked(l == 'A');
        linkLabel_->hide();
        linkName_->hide();
    } else {
        // Any other right unticks No Access.
        Right('A')->setChecked(false);
        if (letter == 'V') {
            if (box->isChecked()) {
                // Ticking V starts the link name empty.
                linkName_->clear();
                linkLabel_->show();
                linkName_->show();
            } else {
                linkLabel_->hide();
                linkName_->hide();
            }
        }
    }
    RebuildEntry();
}

void TfrmUserSetup::RebuildEntry() {
    const int row = SelectedEntry();
    if (row < 0) return;
    std::string flags;
    // Example: with only D and U ticked, the flags are "DU________" plus the final "_", 11
    // characters.
    for (const char* l = kFlagOrder; *l; ++l)
        flags += Right(*l)->isChecked() ? *l : '_';
    flags += '_';
    // The path comes from the stored entry, not from the directory field. The link name is written
    // whatever its visibility.
    const std::string path = Split(full_[static_cast<size_t>(row)])[0];
    full_[static_cast<size_t>(row)] = path + "|" + flags + "|" + linkName_->text().toStdString();
}

} // namespace ui
