// The log view: the coloured runs of the activity log's lines, read-only and
// unwrapped, in the log font on the log's background, at most 1000 lines.
// A thin view over the log model it observes: an entry only counts itself
// on the server's thread; the lines reach the document in batches, at most
// ten a second (fewer while each batch is costly, so drawing stays a small
// part of the thread), and only while the view can be seen. The view follows the
// newest line unless the operator scrolled up, and shows only the lines its
// filter lets through.
#pragma once

#include "common/Observers.h"
#include "core/LogFilter.h"
#include "core/LogView.h"
#include "core/Settings.h"
#include "core/TagColor.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace ui {

class TLogViewWidget : public QPlainTextEdit {
    Q_OBJECT
  public:
    // The shortest wait between two batches, and the longest.
    static constexpr int kBatchMs = 100;
    static constexpr int kSlowestBatchMs = 2000;

    explicit TLogViewWidget(core::TLogView& model, QWidget* parent = nullptr);

    // Background (BackTag), default text colour (TextTag) and font.
    void SetAppearance(const core::TTagColors& colors, const core::TLogFont& font);
    void SetFilter(const core::TLogFilter& filter);
    const core::TLogFilter& Filter() const { return filter_; }

    // Shows the lines that wait for the next batch now.
    void Flush();
    // Selects the next (or previous) occurrence of `text`, letter case
    // ignored, going round at the end; false when there is none.
    bool Find(const QString& text, bool backward);
    // The whole lines the selection touches (the cursor's line without one).
    QString SelectedLines() const;
    // Every line shown, as plain text.
    QString ViewText();
    // True while new lines scroll the view down to them.
    bool FollowsNewest() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  signals:
    // The context menu's "Copy Lines" and "Save View As..." items.
    void CopyLinesRequested();
    void SaveRequested();

  public:
    void SetMenuCaptions(const QString& copyLines, const QString& save) {
        copyLinesCaption_ = copyLines;
        saveCaption_ = save;
    }

  private:
    void LineAdded();
    void Reload();
    void Append(QTextCursor& cursor, const core::TLogLine& line);
    void ShowPending();

    core::TLogView& model_;
    core::TLogFilter filter_;
    QColor text_;
    QTimer batch_;
    // Lines added to the model since the document last heard of it.
    size_t pending_ = 0;
    // The document must be built again from the model (it was hidden while
    // lines came, or the filter or the colours changed).
    bool stale_ = false;
    bool hasLines_ = false;
    // What showing and drawing the lines cost since the last batch began.
    qint64 costNs_ = 0;
    QString copyLinesCaption_, saveCaption_;
    common::TSubscription added_, cleared_;
};

// The Qt form of a log colour and font.
QColor ToQColor(const core::TColor& color);
QFont ToQFont(const core::TLogFont& font);

} // namespace ui
