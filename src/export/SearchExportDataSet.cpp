/*
 * Presents found transactions as a table of seven fields, the hidden number first and the six
 * shown ones after it. An export takes the columns from fields() and the cells from value(), which
 * must agree on each field's position.
 */
#include "export/SearchExportDataSet.h"

namespace {

// Positions in the list of fields(), from TransIdField at 0 to TransAmountField at 6; change both
// together.
enum SearchField
{
    TransIdField,
    TransDateField,
    PayerNameField,
    ReceiverNameField,
    TransTitleField,
    GrpTitleField,
    TransAmountField,
};

} // namespace

SearchExportDataSet::SearchExportDataSet(const QList<FoundTransaction> &rows) : m_rows(rows) {}

QString SearchExportDataSet::name() const
{
    return QStringLiteral("found");
}

QList<ExportField> SearchExportDataSet::fields() const
{
    using Type = ExportFieldType;
    // The names match those of the ledger's data set where the two share a field. The amount
    // always has the whole-number format, with no setting for decimals.
    return {
        exportField(QStringLiteral("TransId"), Type::Integer, false),
        exportField(QStringLiteral("TransDate"), Type::WideString, true, 10),
        exportField(QStringLiteral("PayeerName"), Type::WideString, true, 50),
        exportField(QStringLiteral("ReceiverName"), Type::WideString, true, 50),
        exportField(QStringLiteral("TransTitle"), Type::WideString, true, 2000),
        exportField(QStringLiteral("GrpTitle"), Type::WideString, true, 40),
        exportField(QStringLiteral("TransAmount"), Type::Float, true, 0, QStringLiteral("#,#")),
    };
}

QVariant SearchExportDataSet::value(int row, int field) const
{
    // The row must be below rowCount(), while a field index outside the seven gives a null value.
    const FoundTransaction &found = m_rows.at(row);
    switch (field) {
    case TransIdField:
        return found.transId;
    case TransDateField:
        return found.date;
    case PayerNameField:
        return found.payerName;
    case ReceiverNameField:
        return found.receiverName;
    case TransTitleField:
        return found.title;
    case GrpTitleField:
        return found.groupTitle;
    case TransAmountField:
        return found.amount;
    default:
        return QVariant();
    }
}
