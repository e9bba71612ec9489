/*
 * Plans the sheet rows of a grouped export in one pass over the data, then derives the outline
 * levels from the planned groups. Rows are not sorted: equal values that are not adjacent open
 * separate groups.
 */
#include "export/ExportGroupLayout.h"

ExportGroupLayout LayoutExportGroups(const QList<QStringList> &values, int levelCount, int beginRowData)
{
    ExportGroupLayout layout;
    layout.lastRow = beginRowData - 1;
    // Without levels the data rows simply follow one another.
    if (values.isEmpty() || levelCount <= 0) {
        for (qsizetype k = 0; k < values.size(); ++k)
            layout.dataRows.append(beginRowData + int(k));
        layout.lastRow = beginRowData + int(values.size()) - 1;
        return layout;
    }

    QStringList current(levelCount);
    QList<qsizetype> open(levelCount, -1); // index into layout.groups of each level's group
    int row = beginRowData;
    const auto startGroup = [&](int level, int at, const QString &value) {
        current[level] = value;
        open[level] = layout.groups.size();
        // endRow starts as the group's own row and is corrected when the group closes.
        layout.groups.append({level, at, at, value});
    };

    for (int level = 0; level < levelCount; ++level)
        startGroup(level, row++, values.first().value(level));

    // With beginRowData 2 and the rows (A,x), (A,y), (B,y), the group rows are 2, 3, 5, 7 and 8
    // and the data rows 4, 6 and 9. The last y opens anew because its outer group changed.
    for (const QStringList &rowValues : values) {
        int changed = -1;
        for (int level = 0; level < levelCount; ++level) {
            if (rowValues.value(level) != current.at(level)) {
                changed = level;
                break;
            }
        }
        if (changed >= 0) {
            for (int level = changed; level < levelCount; ++level) {
                layout.groups[open.at(level)].endRow = row - 1;
                startGroup(level, row + (level - changed), rowValues.value(level));
            }
            row += levelCount - changed;
        }
        layout.dataRows.append(row);
        ++row;
    }
    // Groups still open after the last row all end there.
    for (int level = 0; level < levelCount; ++level)
        layout.groups[open.at(level)].endRow = row - 1;
    layout.lastRow = row - 1;
    return layout;
}

QList<int> ExportOutlineLevels(const ExportGroupLayout &layout, int beginRowData)
{
    QList<int> levels(qMax(0, layout.lastRow - beginRowData + 1), 0);
    for (const ExportGroup &group : layout.groups) {
        // Starting below startRow keeps a group row visible when its own group is folded.
        for (int row = group.startRow + 1; row <= group.endRow; ++row)
            ++levels[row - beginRowData];
    }
    return levels;
}
