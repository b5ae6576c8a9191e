// Watches a folder field of a dialog: leaving it while it names no folder
// shows one warning, owned by the dialog and closable with Enter or Escape,
// then puts the focus back into the field. Nothing is shown when the focus
// only went to another window (the warning itself, a menu), while a warning
// is already open, or once the dialog has closed (Escape in the field).
#pragma once

#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QDialog;

namespace ui {

class TFolderFieldGuard : public QObject {
  public:
    // dialog owns the guard; `enabled` tells whether the field is in use
    // (an account loaded); `warning` is the text to show.
    TFolderFieldGuard(QDialog* dialog, QLineEdit* field, std::function<bool()> enabled,
                      std::function<QString()> warning);

    // The warning on screen now, or null.
    QMessageBox* OpenWarning() const { return open_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Check();

    QDialog* dialog_;
    QLineEdit* field_;
    std::function<bool()> enabled_;
    std::function<QString()> warning_;
    QPointer<QMessageBox> open_;
    bool checkPending_ = false;
};

} // namespace ui
