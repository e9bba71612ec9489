/*
 * Records the payment of one instalment: the instalment's own number, date and amount are shown as
 * labels, and the user gives the payment date, the payer and the expense group. setInstalment()
 * must run before the window is shown, since prepareToShow() loads the row by loan id and number
 * and save() pays the instalment with the same keys. validateInput() and save() read the same
 * boxes through payDate() and the two choosers.
 */
#include "forms/loans/InstalmentPaymentEditor.h"

#include "core/DisplayFormat.h"
#include "core/loans/LoanTermStore.h"
#include "core/loans/LoanValidation.h"
#include "core/reference/Accounts.h"
#include "ui/AccountChooser.h"
#include "ui/AppContext.h"
#include "ui/EntryEdit.h"
#include "ui/FormParts.h"
#include "ui/GroupChooser.h"
#include "ui/SolarDateEdit.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include <stdexcept>

InstalmentPaymentEditor::InstalmentPaymentEditor(AppContext &context, QWidget *parent)
    : EditorWindowBase(context, parent),
      m_termNoLabel(FormParts::boldLabel(QStringLiteral("lblTermNo"), this)),
      m_dueDateLabel(FormParts::boldLabel(QStringLiteral("lblDueDate"), this)),
      m_termValueLabel(FormParts::boldLabel(QStringLiteral("lblTermValue"), this)),
      m_payDateEdit(new SolarDateEdit(this)),
      m_payerBox(new AccountChooser(context, QStringLiteral("btnAccounts"),
                                    QStringLiteral("btnAccountsClear"), this)),
      m_groupBox(
          new GroupChooser(context, QStringLiteral("btnGroups"), QStringLiteral("btnGroupsClear"), this))
{
    setObjectName(QStringLiteral("frmPayTerms"));
    setWindowTitle(QStringLiteral("پرداخت قسط"));
    setSaveFailureReport(SaveFailureReport::WithEngineMessage);
    m_payDateEdit->setObjectName(QStringLiteral("edtPayDate"));
    m_payerBox->setMinimumWidth(220);

    auto *note = new QLabel(
        QStringLiteral(
            "توجه: در صورتی که قبلا این قسط را پرداخت نموده اید و نمی‌خواهید در اطلاعات "
            "دریافت و پرداخت شما اعمال شود؛ نیازی به انتخاب پرداخت‌کننده نمی‌باشد."),
        this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    // The palette is a copy, so the changed colour takes effect only once it is set back on the
    // label; WindowText is the role a label draws its text with.
    QPalette grey = note->palette();
    grey.setColor(QPalette::WindowText, Qt::gray);
    note->setPalette(grey);
    note->setMaximumWidth(340);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("شماره قسط:"), m_termNoLabel);
    form->addRow(QStringLiteral("تاریخ قسط:"), m_dueDateLabel);
    form->addRow(QStringLiteral("مبلغ قسط:"), m_termValueLabel);
    form->addRow(QStringLiteral("تاریخ پرداخت:"), m_payDateEdit);
    form->addRow(QStringLiteral("پرداخت‌کننده:"), m_payerBox);
    form->addRow(QStringLiteral("گروه هزینه:"), m_groupBox);
    form->addRow(note);
    bodyLayout()->addLayout(form);

    registerField(LoanValidation::PayDateField, m_payDateEdit->edit());
    registerField(LoanValidation::PaymentGroupField, m_groupBox);
    // For the payer the choosing button inside the box is registered, while the group registers
    // its whole box.
    registerField(LoanValidation::PayerField, m_payerBox->chooseButton());
}

void InstalmentPaymentEditor::setInstalment(const QString &loanId, int termNo)
{
    m_loanId = loanId;
    m_termNo = termNo;
}

void InstalmentPaymentEditor::prepareToShow()
{
    EditorWindowBase::prepareToShow();
    // When the row isn't found the labels and boxes stay as they were, and the window still opens.
    if (const std::optional<LoanTermRow> term = LoanTermStore::term(m_context.db, m_loanId, m_termNo)) {
        m_termNoLabel->setText(DisplayFormat::digits(QString::number(term->termNo)));
        m_dueDateLabel->setText(DisplayFormat::digits(term->dueDate));
        m_termValueLabel->setText(DisplayFormat::amount(term->termValue));
        // The payment date starts as the due date, not today's, and the user may change it. The
        // box gets the stored text as it is, whereas the label above gets it through
        // DisplayFormat.
        m_payDateEdit->setText(term->dueDate);
        // The account is looked up only when the row names one; otherwise the payer box keeps its
        // present choice. No group is filled in here in either case.
        if (!term->accId.isEmpty())
            m_payerBox->setAccount(term->accId, Accounts::account(m_context.db, term->accId).name);
    }
    m_payDateEdit->edit()->setFocus();
}

QString InstalmentPaymentEditor::payDate() const
{
    // Not a date: the text as typed, which the check then refuses.
    return m_payDateEdit->text().value_or(m_payDateEdit->edit()->text());
}

ValidationResult InstalmentPaymentEditor::validateInput()
{
    // This first check works from the entered values alone, without the database.
    const ValidationResult result =
        LoanValidation::validatePayment(payDate(), m_payerBox->accountId(), m_groupBox->groupCode());
    // The payer is checked against the database only once the first check has passed. With both a
    // bad date and an unsuitable payer, the user is therefore told of the first check's result,
    // and of the payer on the next try.
    return result.ok() ? LoanValidation::validatePayer(m_context.db, m_payerBox->accountId()) : result;
}

void InstalmentPaymentEditor::save()
{
    // An empty payer id is passed on as it is; that is the case the note in the window describes,
    // an instalment paid earlier that should stay out of the receipts and payments.
    LoanTermStore::pay(m_context.db, m_loanId, m_termNo, payDate(), m_payerBox->accountId(),
                       m_groupBox->groupCode());
}

QString InstalmentPaymentEditor::saveFailureMessage() const
{
    // Ends in a colon because it introduces the engine's message, which the constructor asks to
    // have reported with it.
    return QStringLiteral("شرح خطای رخ داده:");
}
