#include "export/SearchExportDataSet.h"

namespace {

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

ExportField field(const QString &name, ExportFieldType type, bool visible, int dataSize = 0,
                  const QString &displayFormat = {})
{
    ExportField result;
    result.name = name;
    result.type = type;
    result.visible = visible;
    result.dataSize = dataSize;
    result.displayWidth = dataSize;
    result.displayFormat = displayFormat;
    return result;
}

} // namespace

SearchExportDataSet::SearchExportDataSet(const QList<FoundTransaction> &rows) : m_rows(rows) {}

QString SearchExportDataSet::name() const
{
    return QStringLiteral("found");
}

QList<ExportField> SearchExportDataSet::fields() const
{
    using Type = ExportFieldType;
    return {
        field(QStringLiteral("TransId"), Type::Integer, false),
        field(QStringLiteral("TransDate"), Type::WideString, true, 10),
        field(QStringLiteral("PayeerName"), Type::WideString, true, 50),
        field(QStringLiteral("ReceiverName"), Type::WideString, true, 50),
        field(QStringLiteral("TransTitle"), Type::WideString, true, 2000),
        field(QStringLiteral("GrpTitle"), Type::WideString, true, 40),
        field(QStringLiteral("TransAmount"), Type::Float, true, 0, QStringLiteral("#,#")),
    };
}

QVariant SearchExportDataSet::value(int row, int field) const
{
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
