/*
 * Asks a Yes/No question before an operator action unless the settings have switched confirmation
 * off. A tick in the don't-ask box, given together with Yes, switches it off.
 */
#include "ui/ConfirmAction.h"

#include "common/IniFile.h"
#include "core/LanguageKeys.h"

#include <QCheckBox>
#include <QMessageBox>

namespace ui {

bool ConfirmAction(QWidget* parent, const core::TSettings& settings,
                   const core::TLanguage& language, const QString& question) {
    if (!settings.ConfirmActions()) return true;
    QMessageBox box(QMessageBox::Question, QString::fromStdString(language.Text(core::lang::sFTP)),
                    question, QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName("ConfirmAction");
    // No is both the default and the escape button, so Enter or Escape refuses.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    // setCheckBox gives the box ownership of the check box.
    auto* dontAsk = new QCheckBox(QString::fromStdString(language.Text(core::lang::sDontAsk)));
    box.setCheckBox(dontAsk);
    if (box.exec() != QMessageBox::Yes) return false;
    // The tick counts only with Yes; answering No leaves the setting as it was.
    if (dontAsk->isChecked()) {
        try {
            settings.SetConfirmActions(false);
        } catch (const common::EIniFileException& e) {
            // The action still goes ahead; the next one asks again.
            QMessageBox::warning(parent, box.windowTitle(), QString::fromStdString(e.what()));
        }
    }
    return true;
}

} // namespace ui
