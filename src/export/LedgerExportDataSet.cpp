/*
 * Presents ledger rows as a table of fifteen fields, read by row and field index. fields()
 * describes the columns and value() delivers the cells; only the position ties the two together,
 * and LedgerField names those positions.
 */
#include "export/LedgerExportDataSet.h"

namespace {

// Positions in the list that fields() returns, counted from 0: TransIdField is 0 and Remain1Field
// is 13. An entry added, removed or moved here needs the same change there, or a column would show
// another field's values.
enum LedgerField
{
    TransIdField,
    TransDateField,
    PayeerNameField,
    ReceiverNameField,
    TransTitleField,
    GrpTitleField,
    DbAmountField,
    crAmountField,
    RemainField,
    BudgetNameField,
    TransTypeField,
    accIdPayerField,
    AccIdReceiverField,
    Remain1Field,
    IsAutoField,
};

// Text that reads as a whole number becomes that number, so "42" gives 42. Empty or other text
// gives a null value, which keeps the failed conversion's 0 from appearing as an id.
QVariant idValue(const QString &id)
{
    bool ok = false;
    const qint64 number = id.toLongLong(&ok);
    return ok ? QVariant(number) : QVariant();
}

} // namespace

LedgerExportDataSet::LedgerExportDataSet(const QList<LedgerRow> &rows, int decimals)
    : m_rows(rows), m_decimals(decimals)
{
}

QString LedgerExportDataSet::amountFormat(int decimals)
{
    if (decimals <= 0)
        return QStringLiteral("#,#");
    // One 0 is added for each decimal, so 3 gives "#,##0.000". The 0 before the point makes a zero
    // amount show as 0.000.
    return QStringLiteral("#,##0.") + QString(decimals, u'0');
}

QString LedgerExportDataSet::name() const
{
    return QStringLiteral("mt1");
}

QList<ExportField> LedgerExportDataSet::fields() const
{
    using Type = ExportFieldType;
    // The three visible amounts share this format; the hidden Remain field has none.
    const QString amount = amountFormat(m_decimals);
    return {
        exportField(QStringLiteral("TransId"), Type::Integer, false),
        exportField(QStringLiteral("TransDate"), Type::WideString, true, 10),
        exportField(QStringLiteral("PayeerName"), Type::WideString, true, 50),
        exportField(QStringLiteral("ReceiverName"), Type::WideString, true, 50),
        exportField(QStringLiteral("TransTitle"), Type::WideString, true, 2000),
        exportField(QStringLiteral("GrpTitle"), Type::WideString, true, 40),
        exportField(QStringLiteral("DbAmount"), Type::Float, true, 0, amount),
        exportField(QStringLiteral("crAmount"), Type::Float, true, 0, amount),
        exportField(QStringLiteral("Remain"), Type::Float, false),
        exportField(QStringLiteral("BudgetName"), Type::WideString, false, 40),
        exportField(QStringLiteral("TransType"), Type::WideString, false, 1),
        exportField(QStringLiteral("accIdPayer"), Type::Integer, false),
        exportField(QStringLiteral("AccIdReceiver"), Type::Integer, false),
        exportField(QStringLiteral("Remain1"), Type::Float, true, 0, amount),
        exportField(QStringLiteral("IsAuto"), Type::WideString, false, 1),
    };
}

QVariant LedgerExportDataSet::value(int row, int field) const
{
    // The row must lie between 0 and rowCount() - 1, since at() requires a valid index. An unknown
    // field is tolerated and gives a null value.
    const LedgerRow &line = m_rows.at(row);
    switch (field) {
    case TransIdField:
        return line.transId;
    case TransDateField:
        return line.transDate;
    case PayeerNameField:
        return line.payerName;
    case ReceiverNameField:
        return line.receiverName;
    case TransTitleField:
        return line.transTitle;
    case GrpTitleField:
        return line.grpTitle;
    case DbAmountField:
        return line.dbAmount;
    case crAmountField:
        return line.crAmount;
    case RemainField:
        return line.remain;
    case BudgetNameField:
        return line.budgetName;
    case TransTypeField:
        return TransactionTypeCode::stored(line.type);
    case accIdPayerField:
        return idValue(line.accIdPayer);
    case AccIdReceiverField:
        return idValue(line.accIdReceiver);
    // The visible balance column comes from runningBalance, while line.remain goes out only in the
    // hidden Remain field.
    case Remain1Field:
        return line.runningBalance;
    case IsAutoField:
        return TransactionOriginCode::stored(line.origin).toString();
    default:
        return QVariant();
    }
}
