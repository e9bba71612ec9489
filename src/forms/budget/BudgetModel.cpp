/*
 * Presents a list of BudgetRow values as a flat, read-only table. The window replaces the whole
 * list with setRows() or a single row with updateRow(), and the view is told of either through the
 * model's signals. data() takes the text from cellText() and adds alignment, the amount flag for
 * CellTextDelegate and the colour of overspent rows. The column widths, the titles and the range
 * of amount columns all depend on the order of the Column enum.
 */
#include "forms/budget/BudgetModel.h"

#include "core/DisplayFormat.h"
#include "ui/CellTextDelegate.h"

#include <cmath>

namespace {

// Five spaces before a sub-group's path set it in from its parent.
const QString SubgroupIndent = QStringLiteral("     ");

// Relies on the amount columns standing side by side in the enum: columns 2 to 7 pass, the title
// (0) and the period (1) do not. A new column placed between them would count as an amount.
bool isAmountColumn(int column)
{
    return column >= BudgetModel::AmountColumn && column <= BudgetModel::UsedPercentColumn;
}

QString optionalAmount(const std::optional<double> &amount)
{
    return amount ? DisplayFormat::amount(*amount) : QString();
}

} // namespace

// The reset makes views drop their current row and selection, so the caller has to choose a
// current row again.
void BudgetModel::setRows(const QList<BudgetRow> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

// The index must be that of an existing row. The whole row is announced as changed, because a new
// line alters the estimate, the remainder, the percentage and perhaps the colour along with the
// amount.
void BudgetModel::updateRow(int index, const BudgetRow &row)
{
    m_rows[index] = row;
    emit dataChanged(this->index(index, 0), this->index(index, ColumnCount - 1));
}

int BudgetModel::defaultColumnWidth(int column)
{
    // In the order of the enum; a column outside the range gets 0.
    static const int widths[ColumnCount] = {287, 62, 83, 95, 87, 95, 84, 90};
    return column >= 0 && column < ColumnCount ? widths[column] : 0;
}

QString BudgetModel::cellText(const BudgetRow &row, int column)
{
    switch (column) {
    case GrpTitleColumn:
        return row.isSubgroup ? SubgroupIndent + row.grpTitle : row.grpTitle;
    case FrequenceColumn:
        return BudgetPeriod::caption(row.budgetType);
    case AmountColumn:
        return DisplayFormat::amount(row.amount);
    case EstimateColumn:
        // An estimate that does not exist leaves the cell empty, which sets it apart from one that
        // is zero.
        return optionalAmount(row.estimate);
    case UsedColumn:
        return DisplayFormat::amount(row.usedWithSubgroups);
    case UsedWithSubgroupsColumn:
        return row.hasSubgroups ? DisplayFormat::amount(row.usedWithSubgroups) : QString();
    case RemainColumn:
        return DisplayFormat::amount(row.remain());
    case UsedPercentColumn: {
        const std::optional<double> percent = row.usedPercent();
        // Rounded to a whole percent, halves away from zero: 12.5 shows as 13. Without a
        // percentage the cell stays empty.
        return percent ? QString::number(std::llround(*percent)) + DisplayFormat::percentSign() : QString();
    }
    default:
        return QString();
    }
}

int BudgetModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children: a table model answers 0 for a valid parent, or views could take it
    // for a tree.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int BudgetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BudgetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const BudgetRow &line = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return cellText(line, index.column());
    case Qt::TextAlignmentRole:
        // Amounts sit at the physical left edge of their cells, whatever the layout direction.
        if (isAmountColumn(index.column()))
            return int(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
        return QVariant();
    case CellTextDelegate::AmountRole:
        // Laid out left to right, so that a negative amount reads "-400,000".
        return isAmountColumn(index.column());
    case Qt::ForegroundRole:
        // The column is not looked at, so the whole row is written in the colour. An empty
        // QVariant leaves the view its normal colour.
        return line.overspent() ? QVariant(OverspentColor) : QVariant();
    default:
        return QVariant();
    }
}

QVariant BudgetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    // In the order of the enum, one title for each column.
    static const QStringList titles{
        QStringLiteral("گروه"),        QStringLiteral("تناوب"),
        QStringLiteral("مبلغ"),        QStringLiteral("اعتبار"),
        QStringLiteral("استفاده شده"), QStringLiteral("با زیرگروه‌ها"),
        QStringLiteral("باقیمانده"),   QStringLiteral("درصد استفاده")};
    return section >= 0 && section < titles.size() ? titles.at(section) : QVariant();
}

Qt::ItemFlags BudgetModel::flags(const QModelIndex &index) const
{
    // Without the editable flag, views open no editor in a cell; changes come through updateRow().
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
