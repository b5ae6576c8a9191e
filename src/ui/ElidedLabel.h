// A one-line label whose text never widens its layout: a text too long for
// the room it was given is cut with "..." (in the middle for paths) and
// shown whole as the tooltip.
#pragma once

#include <QLabel>

namespace ui {

class TElidedLabel : public QLabel {
  public:
    explicit TElidedLabel(Qt::TextElideMode mode, QWidget* parent = nullptr);

    // The whole text (QLabel::text() is what fits).
    void SetFullText(const QString& text);
    const QString& FullText() const { return full_; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Fit();

    Qt::TextElideMode mode_;
    QString full_;
};

} // namespace ui
