#include "ui/CellTextDelegate.h"

#include "core/DisplayFormat.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {
// The smallest font an amount shrinks to; below it the digits are no longer legible.
constexpr qreal MinimumAmountPointSize = 5.0;
} // namespace

CellTextDelegate::CellTextDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

Qt::LayoutDirection CellTextDelegate::textDirection(const QString &text, bool amount)
{
    if (amount)
        return Qt::LeftToRight;
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

void CellTextDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Dates, counts and numbers of every grid in the chosen digits, whichever model holds them.
    option->text = DisplayFormat::figure(option->text);
    const bool amount = index.data(AmountRole).toBool();
    // The cell keeps the side the window gives it; only the order of its characters changes.
    option->displayAlignment = QStyle::visualAlignment(option->direction, option->displayAlignment);
    option->direction = textDirection(option->text, amount);
    if (amount)
        option->textElideMode = Qt::ElideNone;
}

void CellTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (index.data(AmountRole).toBool())
        shrinkToFit(&cell);
    const QWidget *widget = cell.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
}

namespace {
int cellMargin(const QWidget *widget)
{
    QStyle *style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}
} // namespace

int CellTextDelegate::fittingWidth(const QWidget *view, const QString &text)
{
    return view->fontMetrics().horizontalAdvance(text) + 2 * cellMargin(view);
}

void CellTextDelegate::shrinkToFit(QStyleOptionViewItem *option)
{
    const int available = option->rect.width() - 2 * cellMargin(option->widget);
    const int needed = option->fontMetrics.horizontalAdvance(option->text);
    if (available <= 0 || needed <= available)
        return;
    QFont font = option->font;
    const qreal size = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    font.setPointSizeF(qMax(MinimumAmountPointSize, size * available / needed));
    // Rounding of glyph advances can leave a pixel too many; step down until it fits.
    while (QFontMetrics(font).horizontalAdvance(option->text) > available &&
           font.pointSizeF() > MinimumAmountPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    option->font = font;
    option->fontMetrics = QFontMetrics(font);
}
