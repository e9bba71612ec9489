#pragma once

#include "forms/reports/ReportWindowBase.h"

class QRadioButton;

// The report of the expenses judged extra ("خرج های اضافه", the default) or necessary
// ("خرج های صحیح") in a period, on the current month when it opens.
class ExpenseKindReportWindow : public ReportWindowBase
{
    Q_OBJECT

public:
    explicit ExpenseKindReportWindow(AppContext &context, QWidget *parent = nullptr);

    QRadioButton *extraButton() const { return m_extraButton; }
    QRadioButton *necessaryButton() const { return m_necessaryButton; }

protected:
    ReportRequest request(const QString &from, const QString &to) const override;

private:
    QRadioButton *m_extraButton;
    QRadioButton *m_necessaryButton;
};
