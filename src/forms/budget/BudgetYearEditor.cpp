/*
 * Asks for one budget year and stores it. Validation and saving both use m_currentYear, read once
 * at construction. Validation has to come first, because it settles the typed text into the value
 * that save() reads.
 */
#include "forms/budget/BudgetYearEditor.h"

#include "calendar/ShortYear.h"
#include "core/budget/BudgetYears.h"
#include "forms/budget/BudgetYearSpinBox.h"
#include "ui/AppContext.h"

#include <QFormLayout>

// m_currentYear is declared before m_yearBox and so is set first; the box takes its range and
// starting year from it.
BudgetYearEditor::BudgetYearEditor(AppContext &context, QWidget *parent)
    : EditorWindowBase(context, parent), m_currentYear(currentYear(true)),
      m_yearBox(new BudgetYearSpinBox(m_currentYear, this))
{
    setObjectName(QStringLiteral("frmBudgetYearAdv"));
    setWindowTitle(QStringLiteral("ایجاد سال بودجه"));
    m_yearBox->setObjectName(QStringLiteral("edtYear"));
    m_yearBox->setMinimumWidth(120);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("سال بودجه:"), m_yearBox);
    bodyLayout()->addLayout(form);
    registerField(BudgetYears::YearField, m_yearBox);
}

void BudgetYearEditor::prepareToShow()
{
    EditorWindowBase::prepareToShow();
    m_yearBox->setValue(m_currentYear);
    m_yearBox->setFocus();
    // With the text selected, the first digit typed replaces the whole year.
    m_yearBox->selectAll();
}

ValidationResult BudgetYearEditor::validateInput()
{
    return BudgetYears::validateNewYear(m_context.db, m_yearBox->acceptedYear(), m_currentYear);
}

void BudgetYearEditor::save()
{
    m_newYearId = BudgetYears::insertYear(m_context.db, m_yearBox->value(), m_currentYear);
}

QString BudgetYearEditor::saveFailureMessage() const
{
    return QStringLiteral("بروز خطا در ذخیره اطلاعات");
}
