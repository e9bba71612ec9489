#pragma once

#include <QKeySequence>
#include <QString>

// One row of the standard-action table: what an action of that name shows and answers to.
struct StandardActionEntry
{
    QString caption;
    QString hint;
    QKeySequence shortcut;
};
