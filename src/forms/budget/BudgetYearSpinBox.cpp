#include "forms/budget/BudgetYearSpinBox.h"

#include "core/DisplayFormat.h"
#include "core/budget/BudgetYears.h"

#include <QLineEdit>

namespace {
constexpr int YearMaxLength = 4;
} // namespace

BudgetYearSpinBox::BudgetYearSpinBox(int currentYear, QWidget *parent)
    : QSpinBox(parent), m_currentYear(currentYear)
{
    setRange(BudgetYears::FirstYear, BudgetYears::lastYear(currentYear));
    // Read once, on leaving: while typing "88" the box must not jump to a year after the "8".
    setKeyboardTracking(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    lineEdit()->setMaxLength(YearMaxLength);
    setValue(currentYear);
}

int BudgetYearSpinBox::acceptedYear()
{
    interpretText();
    return value();
}

QValidator::State BudgetYearSpinBox::validate(QString &input, int &) const
{
    if (input.isEmpty())
        return QValidator::Intermediate;
    // Every one to four digits name a year in the range once completed and cropped.
    return BudgetYears::yearFromTyped(input, m_currentYear) ? QValidator::Acceptable : QValidator::Invalid;
}

int BudgetYearSpinBox::valueFromText(const QString &text) const
{
    return BudgetYears::yearFromTyped(text, m_currentYear).value_or(value());
}

QString BudgetYearSpinBox::textFromValue(int value) const
{
    // The year without a thousands separator, in the chosen digits whatever the locale; any
    // digits typed read back (BudgetYears::yearFromTyped).
    return DisplayFormat::digits(QString::number(value));
}
