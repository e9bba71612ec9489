/*
 * Builds field descriptions and sorts field types into the groups an export asks about: what a
 * cell can hold, what is text, what is a number and what can be summed. The tests keep no state
 * and look at the type alone. A type that no case names counts as exportable, but as neither text,
 * numeric nor summable.
 */
#include "export/ExportField.h"

ExportField exportField(const QString &name, ExportFieldType type, bool visible, int dataSize,
                        const QString &displayFormat)
{
    ExportField result;
    result.name = name;
    result.type = type;
    result.visible = visible;
    result.dataSize = dataSize;
    // A size of 50 gives a width of 50, and the default size of 0 leaves the width at 0 too.
    result.displayWidth = dataSize;
    result.displayFormat = displayFormat;
    return result;
}

bool isExportableField(ExportFieldType type)
{
    switch (type) {
    case ExportFieldType::Memo:
    case ExportFieldType::Blob:
    case ExportFieldType::Graphic:
    case ExportFieldType::Nested:
        return false;
    default:
        return true;
    }
}

bool isTextField(ExportFieldType type)
{
    return type == ExportFieldType::String || type == ExportFieldType::WideString;
}

bool isNumericField(ExportFieldType type)
{
    switch (type) {
    case ExportFieldType::SmallInt:
    case ExportFieldType::Integer:
    case ExportFieldType::Word:
    case ExportFieldType::LargeInt:
    case ExportFieldType::AutoInc:
    case ExportFieldType::Float:
    case ExportFieldType::Currency:
    case ExportFieldType::BCD:
        return true;
    default:
        return false;
    }
}

// Narrower than isNumericField: LargeInt, AutoInc and BCD are numbers but are not summed.
bool isSummableField(ExportFieldType type)
{
    switch (type) {
    case ExportFieldType::SmallInt:
    case ExportFieldType::Integer:
    case ExportFieldType::Word:
    case ExportFieldType::Float:
    case ExportFieldType::Currency:
        return true;
    default:
        return false;
    }
}
