/*
 * Builds the about box from language texts: a bold first line formatted from the version text with
 * the program version, three plain lines, and a Close button that accepts the dialog.
 */
#include "ui/AboutDialog.h"

#include "core/LanguageKeys.h"
#include "core/Version.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ui {

namespace lang = core::lang;

TfrmAbout::TfrmAbout(const core::TLanguage& language, QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    auto text = [&](const core::TLangKey& key) {
        return QString::fromStdString(language.Text(key));
    };
    setWindowTitle(text(lang::sAbout) + " ...");
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(
        QString::fromStdString(core::FormatText(language.Text(lang::sVersion), {core::kVersion})),
        this);
    // Copies the label's own font so that only the weight changes.
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    layout->addWidget(name);
    layout->addWidget(new QLabel(text(lang::sVersion2), this));
    layout->addWidget(new QLabel(text(lang::sWeb) + "README.md", this));
    layout->addWidget(new QLabel(text(lang::sEmail) + ": -", this));
    close_ = new QPushButton(text(lang::sClose), this);
    close_->setDefault(true);
    layout->addWidget(close_, 0, Qt::AlignRight);
    // The dialog takes the size its labels need and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(close_, &QPushButton::clicked, this, [this] { accept(); });
}

} // namespace ui
