/*
 * Lets the user change the date and amount of one occurrence in memory, without touching the
 * database. The constructor copies the occurrence, prepareToShow() puts its values in the boxes,
 * and readInput() lays the boxes over the copied transaction for both the check and the save. The
 * caller picks up the result through occurrence() after a save; without one, the copy still holds
 * the original values.
 */
#include "forms/recurring/RecurringOccurrenceEditor.h"

#include "core/transactions/TransactionValidation.h"
#include "forms/recurring/RecurringAmount.h"
#include "ui/AppContext.h"
#include "ui/EntryEdit.h"
#include "ui/FormParts.h"
#include "ui/SolarDateEdit.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>

#include <stdexcept>

RecurringOccurrenceEditor::RecurringOccurrenceEditor(AppContext &context,
                                                     const RecurringOccurrence &occurrence, QWidget *parent)
    : EditorWindowBase(context, parent), m_occurrence(occurrence), m_dateEdit(new SolarDateEdit(this)),
      m_amountEdit(new EntryEdit(this))
{
    setObjectName(QStringLiteral("frmRecurringOccurrence"));
    setWindowTitle(QStringLiteral("ثبت این نوبت با مبلغ یا تاریخ دیگر"));
    m_dateEdit->setObjectName(QStringLiteral("edtTransDate"));
    FormParts::setUpAmountBox(m_amountEdit, QStringLiteral("edtTransAmount"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("شرح:"), new QLabel(occurrence.transaction.title, this));
    form->addRow(QStringLiteral("نوبتِ:"), new QLabel(occurrence.occurrenceDate, this));
    form->addRow(QStringLiteral("تاریخ ثبت:"), m_dateEdit);
    form->addRow(QStringLiteral("مبلغ:"), FormParts::withAmountUnit(m_amountEdit, this));
    bodyLayout()->addLayout(form);
    registerField(TransactionValidation::DateField, m_dateEdit->edit());
    registerField(TransactionValidation::AmountField, m_amountEdit);
}

void RecurringOccurrenceEditor::prepareToShow()
{
    EditorWindowBase::prepareToShow();
    m_dateEdit->setText(m_occurrence.transaction.date);
    // The amount is in the payer's unit, with its decimals.
    m_amountEdit->setUnit(RecurringAmount::unitOf(m_context.db, m_occurrence.transaction));
    m_amountEdit->setAmount(m_occurrence.transaction.amount);
    m_amountEdit->setFocus();
    m_amountEdit->selectAll();
}

TransactionInput RecurringOccurrenceEditor::readInput()
{
    // Starts from the whole transaction so that the parties, title and other details pass through
    // unchanged. An amount that cannot be read becomes 0 and is left to the checks.
    TransactionInput input = m_occurrence.transaction;
    input.date = m_dateEdit->text().value_or(m_dateEdit->edit()->text());
    input.amount = FormParts::amountOf(m_amountEdit).value_or(0);
    return input;
}

ValidationResult RecurringOccurrenceEditor::validateInput()
{
    return TransactionValidation::validate(m_context.db, readInput());
}

void RecurringOccurrenceEditor::save()
{
    // The transaction alone is replaced. The occurrence date stays as the rule gave it, even when
    // the transaction is written on another day.
    m_occurrence.transaction = readInput();
}

QString RecurringOccurrenceEditor::saveFailureMessage() const
{
    // Empty because save() merely copies values into a member.
    return QString();
}
