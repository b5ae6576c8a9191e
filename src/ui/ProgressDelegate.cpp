/*
 * Paints a table cell as a plain item with its text cleared when the model's progress role holds a
 * negative value. Otherwise it draws the cell background and a horizontal progress bar from 0 to
 * 100, labelled with the percentage.
 */
#include "ui/ProgressDelegate.h"

#include <QApplication>
#include <QStyleOptionProgressBar>

namespace ui {

void TProgressDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const int progress = index.data(role_).toInt();
    if (progress < 0) {
        // No transfer: the cell as any other (selection colour included).
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        plain.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter);
        return;
    }
    // With an invalid index the base class gets no model data, so it paints only the background
    // and selection state and none of the cell's own text.
    QStyledItemDelegate::paint(painter, option, QModelIndex());
    QStyleOptionProgressBar bar;
    // The bar sits two pixels inside the cell on every side, so a 100x20 cell gets a 96x16 bar.
    bar.rect = option.rect.adjusted(2, 2, -2, -2);
    bar.minimum = 0;
    bar.maximum = 100;
    bar.progress = progress;
    bar.text = QString("%1%").arg(progress);
    bar.textVisible = true;
    bar.state = option.state | QStyle::State_Horizontal;
    QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter);
}

} // namespace ui
