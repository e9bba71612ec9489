#pragma once

#include "core/transactions/Judgement.h"
#include "core/transactions/TransactionType.h"

#include <QString>
#include <QStringList>

#include <optional>

// What a search through every transaction asks for. Every criterion is optional (empty text, no
// value, an empty list) and those given must all hold. Dates are valid Solar Hijri dates in the
// stored form (1405/01/09); ids and stored codes travel as text, as everywhere in the engine.
struct TransactionSearchCriteria
{
    // Found in the title, or in the name or description of the paying or receiving account,
    // compared as searchKey() folds it (letter forms, digits, half-space, case).
    QString text;
    // The stored amount in rials, both bounds included: the same value twice finds that amount.
    std::optional<double> minAmount;
    std::optional<double> maxAmount;
    QString fromDate;
    QString toDate;
    // Rows in which any of these accounts pays or receives.
    QStringList accountIds;
    QString groupCode;
    bool withSubGroups = false;
    QString tagId;
    QString familyId;
    std::optional<TransactionType> type;
    // Unjudged finds the expenses without a judgement.
    std::optional<Judgement> judgement;
};
