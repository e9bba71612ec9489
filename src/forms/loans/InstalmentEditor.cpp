/*
 * Lets the user change the due date and amount of one instalment, found by loan id and number.
 * setInstalment() has to come before the window is shown, because prepareToShow() reads the row
 * with those two keys and save() writes back with the same ones. The check and the write both take
 * their values from the boxes through dueDate() and FormParts::amountOf(), so no edited copy is
 * held in between.
 */
#include "forms/loans/InstalmentEditor.h"

#include "core/DisplayFormat.h"
#include "core/loans/LoanTermStore.h"
#include "core/loans/LoanValidation.h"
#include "ui/AppContext.h"
#include "ui/EntryEdit.h"
#include "ui/FormParts.h"
#include "ui/SolarDateEdit.h"

#include <QFormLayout>
#include <QLabel>

#include <stdexcept>

InstalmentEditor::InstalmentEditor(AppContext &context, QWidget *parent)
    : EditorWindowBase(context, parent),
      m_termNoLabel(FormParts::boldLabel(QStringLiteral("lblTermNo"), this)),
      m_dueDateEdit(new SolarDateEdit(this)), m_termValueEdit(new EntryEdit(this))
{
    setObjectName(QStringLiteral("frmLoanTermAdv"));
    setWindowTitle(QStringLiteral("ویرایش اطلاعات قسط"));
    setSaveFailureReport(SaveFailureReport::WithEngineMessage);
    // The design kept the payment dialog's name for the due-date box.
    m_dueDateEdit->setObjectName(QStringLiteral("edtPayDate"));
    FormParts::setUpAmountBox(m_termValueEdit, QStringLiteral("edtDownPayment"));
    m_termValueEdit->setMinimumWidth(160);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("شماره قسط:"), m_termNoLabel);
    form->addRow(QStringLiteral("تاریخ قسط:"), m_dueDateEdit);
    form->addRow(QStringLiteral("مبلغ قسط:"), FormParts::withAmountUnit(m_termValueEdit, this));
    bodyLayout()->addLayout(form);

    // The inner line edit is registered, not the whole date box; it is also the widget
    // prepareToShow() focuses.
    registerField(LoanValidation::DueDateField, m_dueDateEdit->edit());
    registerField(LoanValidation::TermValueField, m_termValueEdit);
}

void InstalmentEditor::setInstalment(const QString &loanId, int termNo)
{
    m_loanId = loanId;
    m_termNo = termNo;
}

void InstalmentEditor::prepareToShow()
{
    EditorWindowBase::prepareToShow();
    // When no such row is found the boxes are left as they were and the window still opens.
    if (const std::optional<LoanTermRow> term = LoanTermStore::term(m_context.db, m_loanId, m_termNo)) {
        m_termNoLabel->setText(DisplayFormat::digits(QString::number(term->termNo)));
        m_dueDateEdit->setText(term->dueDate);
        m_termValueEdit->setAmount(term->termValue);
    }
    m_dueDateEdit->edit()->setFocus();
}

QString InstalmentEditor::dueDate() const
{
    // Not a date: the text as typed, which the check then refuses.
    return m_dueDateEdit->text().value_or(m_dueDateEdit->edit()->text());
}

ValidationResult InstalmentEditor::validateInput()
{
    return LoanValidation::validateTermEdit(dueDate(), FormParts::amountOf(m_termValueEdit));
}

QString InstalmentEditor::saveConfirmation() const
{
    return QStringLiteral("آیا مایل به اعمال تغییرات هستید؟");
}

void InstalmentEditor::save()
{
    // The instalment number is a key here and is shown only as a label, so it can't be changed by
    // an edit.
    LoanTermStore::edit(m_context.db, m_loanId, m_termNo, dueDate(), FormParts::amountOf(m_termValueEdit));
}

QString InstalmentEditor::saveFailureMessage() const
{
    return QStringLiteral("شرح خطای رخ داده:");
}
