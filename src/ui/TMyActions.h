#pragma once

#include "ui/TMyCustomAction.h"

// The standard-action table, one entry per action name. A fresh table holds the built-in values;
// ApplyValuesInForce() puts in the values the program runs with ("بستن" Alt+F4 for ActionClose,
// Ctrl+Del for ActionDel).
struct TMyActions
{
    TMyActions();

    void ApplyValuesInForce();

    TMyCustomAction ActionSave;
    TMyCustomAction ActionClose;
    TMyCustomAction ActionApprove;
    TMyCustomAction ActionDel;
    TMyCustomAction ActionEdit;
    TMyCustomAction ActionNew;
    TMyCustomAction ActionCancel;
    TMyCustomAction ActionPrint;
    TMyCustomAction ActionClear;
    TMyCustomAction ActionFind;
    TMyCustomAction ActionRun;
    TMyCustomAction ActionNewGrid;
    TMyCustomAction ActionDelGrid;
    TMyCustomAction ActionEditGrid;
    TMyCustomAction ActionConfirm;
};
