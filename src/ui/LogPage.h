// The "Main" page: the log view under a bar to search it, to show one kind
// of entry or one session, user or address alone, to copy the selected
// lines and to save what it shows as text.
#pragma once

#include "core/Language.h"
#include "core/LogView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {

class TLogViewWidget;

class TLogPage : public QWidget {
    Q_OBJECT
  public:
    TLogPage(core::TLogView& model, const core::TLanguage& language, QWidget* parent = nullptr);

    void LoadTexts();

    // The file to save the view in (the platform's picker by default;
    // tests answer it), or nothing when cancelled.
    std::function<std::optional<QString>(const QString& suggested)> PickSaveFile;
    // A file that cannot be written (a message box by default).
    std::function<void(const QString& message)> Warn;

    TLogViewWidget* View() const { return view_; }
    QLineEdit* FindField() const { return find_; }
    QPushButton* FindNextButton() const { return next_; }
    QPushButton* FindPreviousButton() const { return previous_; }
    QComboBox* KindChoice() const { return kind_; }
    QComboBox* FieldChoice() const { return field_; }
    QLineEdit* ValueField() const { return value_; }
    QPushButton* CopyButton() const { return copy_; }
    QPushButton* SaveButton() const { return save_; }

    // Puts the selected lines on the clipboard.
    void CopyLines();
    // Writes the lines shown to a file the operator picks.
    void SaveView();

  private:
    void ApplyFilter();

    const core::TLanguage& language_;
    TLogViewWidget* view_;
    QLabel *findLabel_, *kindLabel_, *onlyLabel_;
    QLineEdit* find_;
    QPushButton *next_, *previous_, *copy_, *save_;
    QComboBox *kind_, *field_;
    QLineEdit* value_;
};

} // namespace ui
