/*
 * Builds the TLS tab: a mode list, certificate and key paths, a minimum version choice, a reuse
 * switch and the implicit-TLS port. Load fills the widgets under a loading_ guard, so filled-in
 * values do not count as edits. User edits call OnChanged. Values reads the widgets back into a
 * TTlsSettings and refuses a port outside 0 to 65535.
 */
#include "ui/TlsPage.h"

#include "core/LanguageKeys.h"

#include <QFormLayout>
#include <QRegularExpressionValidator>

namespace ui {

namespace lang = core::lang;

TTlsPage::TTlsPage(const core::TLanguage& language, QWidget* parent) : QWidget(parent) {
    setObjectName("TlsPage");
    auto text = [&](const core::TLangKey& key) {
        return QString::fromStdString(language.Text(key));
    };
    mode_ = new QComboBox(this);
    mode_->setObjectName(core::cfg::kTlsMode);
    // In the order of core::TTlsMode.
    mode_->addItems({text(lang::sTlsOff), text(lang::sTlsAllow), text(lang::sTlsRequire)});
    certificate_ = new QLineEdit(this);
    certificate_->setObjectName(core::cfg::kTlsCertificate);
    key_ = new QLineEdit(this);
    key_->setObjectName(core::cfg::kTlsKey);
    for (QLineEdit* file : {certificate_, key_})
        file->setMaxLength(1024);
    minVersion_ = new QComboBox(this);
    minVersion_->setObjectName(core::cfg::kTlsMinVersion);
    // Only two versions are offered. Load maps "1.3" to the second entry and any other value to
    // "1.2".
    minVersion_->addItems({"1.2", "1.3"});
    requireReuse_ = new QCheckBox(text(lang::sTlsRequireReuse), this);
    requireReuse_->setObjectName(core::cfg::kTlsRequireReuse);
    implicitPort_ = new QLineEdit(this);
    implicitPort_->setObjectName(core::cfg::kImplicitTlsPort);
    implicitPort_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), implicitPort_));
    // Up to five digits fit, so 99999 can be typed. Values does the range check.
    implicitPort_->setMaxLength(5);

    auto* form = new QFormLayout(this);
    form->addRow(text(lang::sTlsMode), mode_);
    form->addRow(text(lang::sTlsCertificate), certificate_);
    form->addRow(text(lang::sTlsKey), key_);
    form->addRow(text(lang::sTlsMinVersion), minVersion_);
    form->addRow(requireReuse_);
    form->addRow(text(lang::sImplicitTlsPort), implicitPort_);

    // currentIndexChanged also fires when Load sets the index, which loading_ suppresses.
    for (QComboBox* box : {mode_, minVersion_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
    for (QLineEdit* field : {certificate_, key_, implicitPort_})
        connect(field, &QLineEdit::textEdited, this, [this] { Changed(); });
    connect(requireReuse_, &QCheckBox::clicked, this, [this] { Changed(); });
}

void TTlsPage::Changed() {
    // Without an OnChanged handler, edits are simply dropped.
    if (!loading_ && OnChanged) OnChanged();
}

void TTlsPage::Load(const core::TTlsSettings& values) {
    loading_ = true;
    // The mode's enum value is the list index, so the third mode selects the third entry.
    mode_->setCurrentIndex(static_cast<int>(values.Mode));
    certificate_->setText(QString::fromStdString(values.Certificate));
    key_->setText(QString::fromStdString(values.Key));
    minVersion_->setCurrentIndex(values.MinVersion == "1.3" ? 1 : 0);
    requireReuse_->setChecked(values.RequireReuse);
    implicitPort_->setText(QString::number(values.ImplicitPort));
    loading_ = false;
}

std::optional<core::TTlsSettings> TTlsPage::Values() {
    core::TTlsSettings values;
    // A combo box with no selection reports -1, which std::max turns into the first mode.
    values.Mode = static_cast<core::TTlsMode>(std::max(0, mode_->currentIndex()));
    // Spaces around a path are dropped before it is stored.
    values.Certificate = certificate_->text().trimmed().toStdString();
    values.Key = key_->text().trimmed().toStdString();
    values.MinVersion = minVersion_->currentText().toStdString();
    values.RequireReuse = requireReuse_->isChecked();
    bool number = false;
    // An empty field means port 0. Otherwise toInt must parse the whole text, so "70000" parses
    // but fails the range check.
    const int port = implicitPort_->text().isEmpty() ? 0 : implicitPort_->text().toInt(&number);
    if ((!number && !implicitPort_->text().isEmpty()) || port < 0 || port > 65535) {
        // The field is focused with its text selected, and no values are returned, so the caller
        // can name the field in its warning.
        implicitPort_->setFocus(Qt::OtherFocusReason);
        implicitPort_->selectAll();
        return std::nullopt;
    }
    values.ImplicitPort = port;
    return values;
}

} // namespace ui
