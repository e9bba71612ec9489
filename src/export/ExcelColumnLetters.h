#pragma once

#include <QString>

// A spreadsheet's letters for column n (1-based): 1 "A" ... 26 "Z", 27 "AA" ... 702 "ZZ". Columns
// below 1 give "A" and columns beyond 702 give "ZZ": two letters are all an export addresses.
QString ExcelColumnLetters(int n);
