/*
 * Presents an account's ledger rows to the grid as text, alignment and colours. setRows replaces
 * the rows and their unit together; afterwards the view asks data() for one cell and role at a
 * time, and each answer is worked out from the stored row, the unit and the preferences. Nothing
 * derived is kept, so there is no cached text or colour to renew.
 */
#include "forms/ledger/LedgerModel.h"

#include "core/DisplayFormat.h"
#include "core/ledger/LedgerRowColor.h"
#include "core/units/UnitAmount.h"
#include "ui/CellTextDelegate.h"
#include "ui/Preferences.h"

namespace {

bool isAmountColumn(int column)
{
    return column == LedgerModel::DbAmountColumn || column == LedgerModel::crAmountColumn ||
           column == LedgerModel::Remain1Column;
}

} // namespace

// The preferences are held by reference, not copied, so they must outlive the model.
LedgerModel::LedgerModel(const Preferences &preferences, QObject *parent)
    : QAbstractTableModel(parent), m_preferences(preferences)
{
}

// Rows and unit change inside one reset, so a view never formats new amounts with the old unit's
// decimals. A reset also drops the view's current row, which the caller has to choose again.
void LedgerModel::setRows(const QList<LedgerRow> &rows, const Unit &unit)
{
    beginResetModel();
    m_rows = rows;
    m_unit = unit;
    endResetModel();
}

// "#,#" with the unit's decimals; zero as the empty cell, as for rials.
QString LedgerModel::amountText(double amount) const
{
    // Rounding comes before the test, so an amount too small for the unit's decimals is left blank
    // too: with two decimals, 0.004 rounds to 0 and gives an empty cell.
    if (UnitAmount::rounded(amount, m_unit.decimals) == 0)
        return {};
    return UnitAmount::number(amount, m_unit);
}

int LedgerModel::defaultColumnWidth(int column)
{
    // In the order of the Column enum, so a new column needs its width at the same place: column
    // 3, the title, gets 139. A number outside the enum gets 0.
    static const int widths[ColumnCount] = {75, 108, 118, 139, 112, 84, 81, 80};
    return column >= 0 && column < ColumnCount ? widths[column] : 0;
}

int LedgerModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows; only the invisible root has
    // them.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int LedgerModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LedgerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const LedgerRow &line = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return displayText(line, index.column());
    case Qt::TextAlignmentRole:
        // Amounts sit at the physical left edge of their cells, whatever the layout direction.
        if (isAmountColumn(index.column()))
            return int(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
        return QVariant();
    case Qt::BackgroundRole:
        return background(line);
    case Qt::ForegroundRole: {
        // A coloured row keeps its text readable whatever the skin's text colour: dark text on a
        // light row colour, light text on a dark one.
        const QVariant fill = background(line);
        // Without a row colour the view keeps its own text colour.
        if (!fill.isValid())
            return QVariant();
        // lightness() runs from 0 to 255. A pink of (255, 200, 200) has 227 and gets black text; a
        // dark blue of (0, 0, 139) has 69 and gets white.
        return fill.value<QColor>().lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
    }
    case CellTextDelegate::AmountRole:
        return isAmountColumn(index.column());
    default:
        return QVariant();
    }
}

QVariant LedgerModel::displayText(const LedgerRow &row, int column) const
{
    switch (column) {
    case TransDateColumn:
        return DisplayFormat::digits(row.transDate);
    case PayeerNameColumn:
        return row.payerName;
    case ReceiverNameColumn:
        return row.receiverName;
    case TransTitleColumn:
        return row.transTitle;
    case GrpTitleColumn:
        return row.grpTitle;
    case DbAmountColumn:
        return amountText(row.dbAmount);
    case crAmountColumn:
        return amountText(row.crAmount);
    case Remain1Column:
        return amountText(row.runningBalance);
    default:
        return QVariant();
    }
}

QVariant LedgerModel::background(const LedgerRow &row) const
{
    QColor color;
    const LedgerColorThresholds thresholds{m_preferences.payeeMoreValue, m_preferences.receiveMoreValue};
    switch (ledgerRowColor(row, thresholds)) {
    case LedgerRowColor::Payee:
        color = m_preferences.payeeColor;
        break;
    case LedgerRowColor::Receive:
        color = m_preferences.receiveColor;
        break;
    case LedgerRowColor::PayeeMore:
        color = m_preferences.payeeMoreColor;
        break;
    case LedgerRowColor::ReceiveMore:
        color = m_preferences.receiveMoreColor;
        break;
    case LedgerRowColor::Normal:
        break;
    }
    // A normal row, or a preference that holds no valid colour, gives an empty value, and the view
    // paints its usual background.
    return color.isValid() ? QVariant(color) : QVariant();
}

QVariant LedgerModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Indexed by the Column enum, like the widths, so the order must match it.
    static const QString titles[ColumnCount] = {
        QStringLiteral("تاریخ"),
        QStringLiteral("پرداخت‌کننده"),
        QStringLiteral("دریافت‌کننده"),
        QStringLiteral("عنوان"),
        QStringLiteral("گروه"),
        QStringLiteral("پرداختی"),
        QStringLiteral("دریافتی"),
        QStringLiteral("مانده"),
    };
    return section >= 0 && section < ColumnCount ? titles[section] : QString();
}

Qt::ItemFlags LedgerModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
