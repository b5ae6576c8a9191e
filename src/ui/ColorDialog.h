// The log colour dialog: ten swatches for the log's tag colours and the log
// font. Save (or Enter) writes all of them as "#RRGGBB" and the four font
// keys, then closes; Close (or Escape) writes nothing.
#pragma once

#include "core/Language.h"
#include "core/Report.h"
#include "core/Settings.h"

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <functional>
#include <optional>

namespace ui {

class TfrmColor : public QDialog {
    Q_OBJECT
  public:
    TfrmColor(const core::TSettings& settings, const core::TLanguage& language,
              core::TReportFunction report, QWidget* parent = nullptr);

    // The pickers (the platform's colour and font pickers by default; tests
    // answer them instead). Nothing: cancelled.
    std::function<std::optional<QColor>(const QColor&)> PickColor;
    std::function<std::optional<QFont>(const QFont&)> PickFont;

    QPushButton* Swatch(core::TLogTag tag) const { return swatches_[static_cast<size_t>(tag)]; }
    QColor SwatchColor(core::TLogTag tag) const;
    QLabel* FontInfo() const { return fontInfo_; }
    QPushButton* SelectButton() const { return select_; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* CloseButton() const { return close_; }

  private:
    void Paint(core::TLogTag tag, const core::TColor& color);
    void ShowFont();
    void Save();

    const core::TSettings& settings_;
    const core::TLanguage& language_;
    core::TReportFunction report_;
    core::TTagColors colors_;
    core::TLogFont font_;
    std::array<QPushButton*, core::kTagCount> swatches_{};
    QLabel* fontInfo_;
    QPushButton *select_, *save_, *close_;
};

} // namespace ui
