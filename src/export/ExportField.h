#pragma once

#include <QString>

// The kinds of field a data set offers to the export. Memo, binary, picture and nested fields
// cannot be put into a cell and are left out of the sheet.
enum class ExportFieldType
{
    String,
    WideString,
    SmallInt,
    Integer,
    Word,
    LargeInt,
    AutoInc,
    Boolean,
    Float,
    Currency,
    BCD,
    Date,
    Time,
    DateTime,
    Variant,
    Memo,
    Blob,
    Graphic,
    Nested,
};

// One field (column) of an exported data set.
struct ExportField
{
    QString name;
    // The caption a grid would show; the name stands in when it is empty.
    QString displayLabel;
    ExportFieldType type = ExportFieldType::String;
    bool visible = true;
    // Characters a grid gives the field, and the field's size in characters (texts).
    int displayWidth = 0;
    int dataSize = 0;
    // A numeric display format such as "#,#"; empty for none.
    QString displayFormat;
};

// A field shown in a grid as wide as its data (dataSize characters).
ExportField exportField(const QString &name, ExportFieldType type, bool visible, int dataSize = 0,
                        const QString &displayFormat = {});

bool isExportableField(ExportFieldType type);
bool isTextField(ExportFieldType type);
bool isNumericField(ExportFieldType type);
// The types a ssValues summary adds up.
bool isSummableField(ExportFieldType type);
