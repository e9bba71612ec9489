#pragma once

#include "ui/StandardActionEntry.h"

// The standard-action table, one entry per action name. A fresh table holds the built-in values;
// applyValuesInForce() puts in the values the program runs with ("بستن" Alt+F4 for actionClose,
// Ctrl+Del for actionDel).
struct StandardActionTable
{
    StandardActionTable();

    void applyValuesInForce();

    StandardActionEntry actionSave;
    StandardActionEntry actionClose;
    StandardActionEntry actionApprove;
    StandardActionEntry actionDel;
    StandardActionEntry actionEdit;
    StandardActionEntry actionNew;
    StandardActionEntry actionCancel;
    StandardActionEntry actionPrint;
    StandardActionEntry actionClear;
    StandardActionEntry actionFind;
    StandardActionEntry actionRun;
    StandardActionEntry actionNewGrid;
    StandardActionEntry actionDelGrid;
    StandardActionEntry actionEditGrid;
    StandardActionEntry actionConfirm;
};
