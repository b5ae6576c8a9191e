// The log view: the coloured runs of the activity log's lines, read-only and
// unwrapped, in the log font on the log's background, at most 1000 lines,
// scrolled to the newest. A thin view over the log model it observes.
#pragma once

#include "common/Observers.h"
#include "core/LogView.h"
#include "core/Settings.h"
#include "core/TagColor.h"

#include <QPlainTextEdit>

namespace ui {

class TLogViewWidget : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TLogViewWidget(core::TLogView& model, QWidget* parent = nullptr);

    // Background (BackTag), default text colour (TextTag) and font.
    void SetAppearance(const core::TTagColors& colors, const core::TLogFont& font);

  private:
    void Append(const core::TLogLine& line);
    void Reload();

    core::TLogView& model_;
    QColor text_;
    bool hasLines_ = false;
    common::TSubscription added_, cleared_;
};

// The Qt form of a log colour and font.
QColor ToQColor(const core::TColor& color);
QFont ToQFont(const core::TLogFont& font);

} // namespace ui
