#include "ui/FolderFieldGuard.h"

#include <QDialog>
#include <QFocusEvent>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>

namespace ui {

TFolderFieldGuard::TFolderFieldGuard(QDialog* dialog, QLineEdit* field,
                                     std::function<bool()> enabled,
                                     std::function<QString()> warning)
    : QObject(dialog), dialog_(dialog), field_(field), enabled_(std::move(enabled)),
      warning_(std::move(warning)) {
    field_->installEventFilter(this);
}

bool TFolderFieldGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Another window took the focus (the warning itself, a picker, a
        // menu): the operator has not left the field.
        const bool leftField =
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (leftField && !open_ && !checkPending_) {
            // Later, once the key or click that moved the focus is handled:
            // an Escape that closes the dialog has closed it by then.
            checkPending_ = true;
            QTimer::singleShot(0, this, [this] { Check(); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void TFolderFieldGuard::Check() {
    checkPending_ = false;
    if (!dialog_->isVisible() || !enabled_() || open_) return;
    const QString text = field_->text();
    std::error_code ec;
    // An empty field may be left: it would hold the focus for good.
    if (text.isEmpty() || std::filesystem::is_directory(text.toStdString(), ec)) return;
    QMessageBox box(QMessageBox::Warning, dialog_->windowTitle(), warning_(), QMessageBox::Ok,
                    dialog_);
    box.setObjectName("FolderWarning");
    box.setEscapeButton(QMessageBox::Ok);
    open_ = &box;
    box.exec();
    open_ = nullptr;
    if (dialog_->isVisible()) field_->setFocus(Qt::OtherFocusReason);
}

} // namespace ui
