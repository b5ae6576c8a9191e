/*
 * Keeps the whole text in full_ and shows only the part that fits the current width, recomputed on
 * each text change and each resize.
 */
#include "ui/ElidedLabel.h"

namespace ui {

TElidedLabel::TElidedLabel(Qt::TextElideMode mode, QWidget* parent) : QLabel(parent), mode_(mode) {
    // The ignored horizontal policy lets the layout give the label any width, so a long text
    // cannot widen it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setTextFormat(Qt::PlainText);
}

void TElidedLabel::SetFullText(const QString& text) {
    if (text == full_) return;
    full_ = text;
    Fit();
}

QSize TElidedLabel::minimumSizeHint() const {
    return QSize(0, QLabel::minimumSizeHint().height());
}

QSize TElidedLabel::sizeHint() const {
    // Asks for about twelve average characters of width.
    return QSize(fontMetrics().averageCharWidth() * 12, QLabel::sizeHint().height());
}

void TElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

void TElidedLabel::Fit() {
    const QString shown = fontMetrics().elidedText(full_, mode_, std::max(0, width()));
    QLabel::setText(shown);
    // The tooltip holds the whole text only when it was cut; otherwise it is cleared.
    setToolTip(shown == full_ ? QString() : full_);
}

} // namespace ui
