#pragma once

#include "core/search/TransactionSearchCriteria.h"

#include <QString>

// A search the user kept under a name, to run again from the menu.
struct SavedSearch
{
    QString id;
    QString name;
    TransactionSearchCriteria criteria;
};
