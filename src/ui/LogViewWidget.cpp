#include "ui/LogViewWidget.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace ui {

QColor ToQColor(const core::TColor& color) {
    return QColor(color.Red, color.Green, color.Blue);
}

QFont ToQFont(const core::TLogFont& font) {
    QFont f(QString::fromStdString(font.Name));
    if (font.Size > 0) f.setPointSize(font.Size);
    f.setBold(font.Style & core::TLogFont::fsBold);
    f.setItalic(font.Style & core::TLogFont::fsItalic);
    f.setUnderline(font.Style & core::TLogFont::fsUnderline);
    f.setStrikeOut(font.Style & core::TLogFont::fsStrikeOut);
    return f;
}

TLogViewWidget::TLogViewWidget(core::TLogView& model, QWidget* parent)
    : QPlainTextEdit(parent), model_(model) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setUndoRedoEnabled(false);
    // The model drops its oldest line at 1000; the document does the same.
    setMaximumBlockCount(static_cast<int>(core::TLogView::kMaxLines));
    batch_.setSingleShot(true);
    batch_.setInterval(kBatchMs);
    connect(&batch_, &QTimer::timeout, this, [this] { Flush(); });
    added_ = model_.LineAdded.Add([this](const core::TLogLine&) { LineAdded(); });
    cleared_ = model_.Cleared.Add([this] {
        pending_ = 0;
        stale_ = false;
        clear();
        hasLines_ = false;
    });
    stale_ = true;
}

// Runs on the server's thread for every entry: it only counts.
void TLogViewWidget::LineAdded() {
    ++pending_;
    if (!batch_.isActive()) batch_.start();
}

void TLogViewWidget::SetAppearance(const core::TTagColors& colors, const core::TLogFont& font) {
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(colors[core::TLogTag::BackTag]));
    p.setColor(QPalette::Text, ToQColor(colors[core::TLogTag::TextTag]));
    setPalette(p);
    text_ = ToQColor(colors[core::TLogTag::TextTag]);
    setFont(ToQFont(font));
    stale_ = true;
    Flush();
}

void TLogViewWidget::SetFilter(const core::TLogFilter& filter) {
    if (filter == filter_) return;
    filter_ = filter;
    stale_ = true;
    Flush();
}

void TLogViewWidget::showEvent(QShowEvent* event) {
    QPlainTextEdit::showEvent(event);
    Flush();
}

void TLogViewWidget::Flush() {
    batch_.stop();
    // What the last batch cost, drawing included, sets the wait before the
    // next: a batch that cost t waits 25 t, so under a flood of entries the
    // view's own work stays a small part of the server's thread (Qt's work
    // after it, which is not measured here, about as much again).
    const qint64 lastCostMs = costNs_ / 1000000;
    batch_.setInterval(
        static_cast<int>(std::clamp<qint64>(lastCostMs * 25, kBatchMs, kSlowestBatchMs)));
    QElapsedTimer took;
    took.start();
    ShowPending();
    costNs_ = took.nsecsElapsed();
}

void TLogViewWidget::paintEvent(QPaintEvent* event) {
    QElapsedTimer took;
    took.start();
    QPlainTextEdit::paintEvent(event);
    costNs_ += took.nsecsElapsed();
}

void TLogViewWidget::ShowPending() {
    // Hidden, nothing is drawn: the lines wait in the model until it shows.
    if (!isVisible()) {
        stale_ = stale_ || pending_ > 0;
        pending_ = 0;
        return;
    }
    if (!stale_ && pending_ == 0) return;
    // A batch larger than the view holds replaces it: only the model's last
    // 1000 lines can be shown anyway.
    if (stale_ || pending_ >= model_.LineCount()) {
        pending_ = 0;
        Reload();
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    const bool follow = bar->value() >= bar->maximum();
    const int top = bar->value();
    const int blocksBefore = document()->blockCount();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    int appended = 0;
    const auto& lines = model_.Lines();
    for (size_t i = lines.size() - pending_; i < lines.size(); ++i)
        if (filter_.Matches(lines[i])) {
            Append(cursor, lines[i]);
            ++appended;
        }
    cursor.endEditBlock();
    pending_ = 0;
    if (follow) {
        bar->setValue(bar->maximum());
    } else {
        // Scrolled up, the operator reads on: the same lines stay in sight
        // while the oldest ones leave the top.
        const int dropped = std::max(0, blocksBefore + appended - document()->blockCount());
        bar->setValue(std::max(0, top - dropped));
    }
}

void TLogViewWidget::Reload() {
    stale_ = false;
    clear();
    hasLines_ = false;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (const core::TLogLine& line : model_.Lines())
        if (filter_.Matches(line)) Append(cursor, line);
    cursor.endEditBlock();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TLogViewWidget::Append(QTextCursor& cursor, const core::TLogLine& line) {
    // The document's first block is the first line; every later line opens
    // a block of its own (an empty line too).
    if (hasLines_) cursor.insertBlock();
    hasLines_ = true;
    for (const core::TLogRun& run : line.Runs) {
        QTextCharFormat format;
        format.setForeground(run.Color ? ToQColor(*run.Color) : text_);
        cursor.insertText(QString::fromStdString(run.Text), format);
    }
}

bool TLogViewWidget::FollowsNewest() const {
    const QScrollBar* bar = verticalScrollBar();
    return bar->value() >= bar->maximum();
}

bool TLogViewWidget::Find(const QString& text, bool backward) {
    if (text.isEmpty()) return false;
    Flush();
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (find(text, flags)) return true;
    // Round the end (or the start) and once more from the other side.
    QTextCursor from(document());
    from.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    const QTextCursor found = document()->find(text, from, flags);
    if (found.isNull()) return false;
    setTextCursor(found);
    return true;
}

QString TLogViewWidget::SelectedLines() const {
    const QTextCursor cursor = textCursor();
    QTextBlock block = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    QStringList lines;
    for (; block.isValid(); block = block.next()) {
        lines << block.text();
        if (block == last) break;
    }
    return lines.join('\n');
}

QString TLogViewWidget::ViewText() {
    Flush();
    return toPlainText();
}

void TLogViewWidget::contextMenuEvent(QContextMenuEvent* event) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    menu->addSeparator();
    menu->addAction(copyLinesCaption_, this, [this] { emit CopyLinesRequested(); });
    menu->addAction(saveCaption_, this, [this] { emit SaveRequested(); });
    menu->exec(event->globalPos());
}

} // namespace ui
