#include "ui/LogViewWidget.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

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
    added_ = model_.LineAdded.Add([this](const core::TLogLine& line) { Append(line); });
    cleared_ = model_.Cleared.Add([this] {
        clear();
        hasLines_ = false;
    });
    Reload();
}

void TLogViewWidget::SetAppearance(const core::TTagColors& colors, const core::TLogFont& font) {
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(colors[core::TLogTag::BackTag]));
    p.setColor(QPalette::Text, ToQColor(colors[core::TLogTag::TextTag]));
    setPalette(p);
    text_ = ToQColor(colors[core::TLogTag::TextTag]);
    setFont(ToQFont(font));
    Reload();
}

void TLogViewWidget::Reload() {
    clear();
    hasLines_ = false;
    for (const core::TLogLine& line : model_.Lines())
        Append(line);
}

void TLogViewWidget::Append(const core::TLogLine& line) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // The document's first block is the first line; every later line opens
    // a block of its own (an empty line too).
    if (hasLines_) cursor.insertBlock();
    hasLines_ = true;
    for (const core::TLogRun& run : line.Runs) {
        QTextCharFormat format;
        format.setForeground(run.Color ? ToQColor(*run.Color) : text_);
        cursor.insertText(QString::fromStdString(run.Text), format);
    }
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

} // namespace ui
