#pragma once

#include "export/ExcelExportTypes.h"

// How group rows are written: ClearContents shows a group's value only on its group row,
// BorderRange says what the group format covers, and each inner level's font is
// IntervalFontSize points smaller than the level around it.
struct GroupOptions
{
    bool clearContents = true;
    BorderRange borderRange = BorderRange::bsRow;
    int intervalFontSize = 2;
};
