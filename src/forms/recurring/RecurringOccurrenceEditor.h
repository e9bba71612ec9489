#pragma once

#include "core/recurring/RecurringOccurrence.h"
#include "ui/EditorWindowBase.h"

class EntryEdit;
class SolarDateEdit;

// The amount and the date one occurrence is written with, when they differ from the rule's (a
// bill that came higher this month, a rent paid two days late). Saving checks them as the
// transaction dialog would and hands them back (occurrence()); nothing is written here: the due
// window writes the ticked occurrences together.
class RecurringOccurrenceEditor : public EditorWindowBase
{
    Q_OBJECT

public:
    RecurringOccurrenceEditor(AppContext &context, const RecurringOccurrence &occurrence,
                              QWidget *parent = nullptr);

    const RecurringOccurrence &occurrence() const { return m_occurrence; }

protected:
    void prepareToShow() override;
    ValidationResult validateInput() override;
    void save() override;
    QString saveFailureMessage() const override;

private:
    TransactionInput readInput();

    RecurringOccurrence m_occurrence;
    SolarDateEdit *m_dateEdit;
    EntryEdit *m_amountEdit;
};
