#pragma once

#include <QSpinBox>

// The year box of a new budget year: up to four digits (ASCII, Persian or Arabic-Indic), a short
// year completed as the date box completes it and a year outside the allowed range cropped to
// the nearer limit, all when the box is left (BudgetYears::yearFromTyped). The arrows step
// through the allowed years.
class BudgetYearSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    // The range runs from BudgetYears::FirstYear to currentYear + BudgetYears::YearsAhead.
    BudgetYearSpinBox(int currentYear, QWidget *parent = nullptr);

    // The year the box holds after what was typed so far is read as leaving the box reads it.
    int acceptedYear();

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;
    QString textFromValue(int value) const override;

private:
    int m_currentYear;
};
