#pragma once

#include <QString>

#include <functional>

class Database;

// The verses of the Divan (table Hafez): the strip shows one poem's title line, the poem window
// its whole text. The table holds what the user imported (HafezImport); it may be empty.
// Every call throws DbError.
namespace HafezVerses {

struct Verse
{
    int number = 0; // IndexId; 0 when the table is empty
    QString title;
};

qint64 count(Database &db);

// A poem chosen uniformly among the poems in the table: `draw(count)` returns a place from 1 to
// count, and the poem at that place (in the order of the numbers) is the one shown, so that
// whatever numbers the table holds, every poem can come and nothing outside it is asked for.
// An empty table draws nothing and gives number 0.
Verse pick(Database &db, const std::function<qint64(qint64 count)> &draw);

// A place from 1 to count from the system's random generator (count at least 1).
qint64 randomPlace(qint64 count);

// The whole poem with that number; empty when there is none.
QString fullText(Database &db, int number);

} // namespace HafezVerses
