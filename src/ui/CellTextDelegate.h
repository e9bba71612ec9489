#pragma once

#include <QStyledItemDelegate>

// Paints the cells of the program's grids so that every text reads the way it was written in a
// right-to-left window: a cell takes its direction from its first strong character (a Latin
// name such as "O'Brien's" keeps its punctuation in place) while it stays aligned as the window
// aligns it, and an amount (a cell whose AmountRole is true) is always laid out left to right,
// so that a negative amount reads "-1,050,000", and is never elided: a text wider than its cell
// is drawn in a smaller font instead. A text without letters (a date, a number) is drawn in the
// digits the user chose (DisplayFormat::figure).
class CellTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The model's answer for this role says whether the cell holds an amount.
    static constexpr int AmountRole = Qt::UserRole + 64;

    explicit CellTextDelegate(QObject *parent = nullptr);

    // The layout direction a cell's text needs: left to right for amounts and for texts whose
    // first strong character is left to right (or that have none, as dates), else right to left.
    static Qt::LayoutDirection textDirection(const QString &text, bool amount);

    // The width of a cell of view that shows text whole in the view's font, with the margins the
    // painting keeps: a column at least this wide draws an amount at its full size.
    static int fittingWidth(const QWidget *view, const QString &text);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    static void shrinkToFit(QStyleOptionViewItem *option);
};
