// The about box: the program's name, version and authors.
#pragma once

#include "core/Language.h"

#include <QDialog>
#include <QPushButton>

namespace ui {

class TfrmAbout : public QDialog {
    Q_OBJECT
  public:
    TfrmAbout(const core::TLanguage& language, QWidget* parent = nullptr);
    QPushButton* CloseButton() const { return close_; }

  private:
    QPushButton* close_;
};

} // namespace ui
