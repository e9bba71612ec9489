#include "export/ExcelColumnLetters.h"

QString ExcelColumnLetters(int n)
{
    constexpr int LastColumn = 26 * 27;
    if (n <= 0)
        return QStringLiteral("A");
    if (n > LastColumn)
        n = LastColumn;
    const auto letter = [](int index) { return QChar(u'A' + index - 1); };
    if (n <= 26)
        return QString(letter(n));
    // A multiple of 26 ends in "Z" and belongs to the previous first letter.
    const int second = n % 26 == 0 ? 26 : n % 26;
    const int first = (n - second) / 26;
    return QString(letter(first)) + letter(second);
}
