// Draws a cell's progress (a model role holding 0..100, or -1 for none) as
// a progress bar with its percentage.
#pragma once

#include <QStyledItemDelegate>

namespace ui {

class TProgressDelegate : public QStyledItemDelegate {
  public:
    TProgressDelegate(int role, QObject* parent) : QStyledItemDelegate(parent), role_(role) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    int role_;
};

} // namespace ui
