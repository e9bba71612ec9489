/*
 * Edits a period and an amount, and keeps a read-only yearly amount in step with them. The caller
 * names the year and group with setGroup(), may load an existing line with setLine(), and reads
 * budgetType() and amount() after a save. The yearly amount is worked out again when the amount
 * box is left, when the period changes and when the input is validated. It is for display: save()
 * writes the period and the amount.
 */
#include "forms/budget/BudgetLineEditor.h"

#include "core/budget/BudgetLines.h"
#include "core/budget/BudgetPeriod.h"
#include "ui/AppContext.h"
#include "ui/EnterMovesFocus.h"
#include "ui/EntryEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

namespace {
// One set-up for both amount boxes, so that the typed amount and the yearly one are grouped alike.
EntryEdit *amountBox(const QString &name, QWidget *parent)
{
    auto *box = new EntryEdit(parent);
    box->setObjectName(name);
    box->setOnlyDigits(true);
    box->setDigitGrouping(true);
    box->setMinimumWidth(180);
    return box;
}
} // namespace

BudgetLineEditor::BudgetLineEditor(AppContext &context, QWidget *parent)
    : EditorWindowBase(context, parent), m_groupLabel(new QLabel(this)), m_periodBox(new QComboBox(this)),
      m_amountEdit(amountBox(QStringLiteral("edtAmount"), this)),
      m_yearTotalEdit(amountBox(QStringLiteral("edtAll"), this))
{
    setObjectName(QStringLiteral("frmBudgetAdv"));
    setWindowTitle(QStringLiteral("تخصیص بودجه"));
    m_groupLabel->setObjectName(QStringLiteral("Label2"));
    m_periodBox->setObjectName(QStringLiteral("cbBudgetType"));
    m_periodBox->addItems(BudgetPeriod::captions());
    m_periodBox->setCurrentIndex(0);
    EnterMovesFocus::install(m_periodBox);
    // Worked out, never typed; a year's amount may pass the length of an amount per period.
    m_yearTotalEdit->setEnabled(false);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("گروه:"), m_groupLabel);
    form->addRow(QStringLiteral("تناوب:"), m_periodBox);
    form->addRow(QStringLiteral("مبلغ:"), m_amountEdit);
    form->addRow(QStringLiteral("اعتبار سالانه:"), m_yearTotalEdit);
    bodyLayout()->addLayout(form);
    registerField(BudgetLines::PeriodField, m_periodBox);
    registerField(BudgetLines::AmountField, m_amountEdit);

    connect(m_amountEdit, &EntryEdit::exited, this, &BudgetLineEditor::updateYearTotal);
    // Connected after the first period is chosen above, so the constructor does not trigger a
    // calculation.
    connect(m_periodBox, &QComboBox::currentIndexChanged, this, &BudgetLineEditor::updateYearTotal);
}

void BudgetLineEditor::setGroup(const QString &bgyId, const QString &grpCode, const QString &grpTitle)
{
    m_bgyId = bgyId;
    m_grpCode = grpCode;
    m_groupLabel->setText(grpTitle);
}

void BudgetLineEditor::setLine(const QString &budgetType, double amount)
{
    // The stored period is the position in the combo box written as text: "2" selects index 2. A
    // text that is no known period falls back to the first one. budgetType() is the way back, so
    // the order of BudgetPeriod::captions() must keep matching the stored values.
    m_periodBox->setCurrentIndex(BudgetPeriod::isPeriod(budgetType) ? budgetType.toInt() : 0);
    m_amountEdit->setAmount(amount);
    // Changing the period may already have run this with the old amount, so it runs again now that
    // both values are in place.
    updateYearTotal();
}

QString BudgetLineEditor::budgetType() const
{
    return QString::number(m_periodBox->currentIndex());
}

double BudgetLineEditor::amount() const
{
    // Only digits can be typed: a text that is no number is an empty box.
    return m_amountEdit->numericValue().value_or(0);
}

void BudgetLineEditor::updateYearTotal()
{
    if (m_amountEdit->text().isEmpty())
        return;
    // When no estimate can be made for the period, the box shows the amount for 0.
    m_yearTotalEdit->setAmount(BudgetPeriod::estimate(amount(), budgetType()).value_or(0));
}

ValidationResult BudgetLineEditor::validateInput()
{
    // Saved with a key while the focus is still in the amount: the year's amount follows first.
    updateYearTotal();
    return BudgetLines::validateLine(budgetType(), amount());
}

void BudgetLineEditor::save()
{
    // The year and group come from setGroup(), which must therefore have been called before a
    // save.
    BudgetLines::saveLine(m_context.db, m_bgyId, m_grpCode, budgetType(), amount());
}

QString BudgetLineEditor::saveFailureMessage() const
{
    return QStringLiteral("بروز خطا در ذخیره اطلاعات");
}
