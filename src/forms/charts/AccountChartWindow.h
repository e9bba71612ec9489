#pragma once

#include "forms/charts/ChartWindowBase.h"

class AccountChooser;
class ChartDateRangeBox;

// The payments, receipts and running balance of one account over a date range,
// drawn anew on every run (actionRun) after the checks of an account statement: an account
// first, then both dates. The account comes from the account picker (btnAccounts); its clear button
// forgets it. The window opens on the range of the DateCondition preference.
class AccountChartWindow : public ChartWindowBase
{
    Q_OBJECT

public:
    explicit AccountChartWindow(AppContext &context, QWidget *parent = nullptr);

    QString accountId() const;
    QString accountName() const;
    // Chooses the account as the picker would; an empty id forgets the choice.
    void setAccount(const QString &accountId, const QString &name);

    ChartDateRangeBox *dateRange() const { return m_dateRange; }

    QAction *actionRun() const { return m_actionRun; }

private:
    QAction *m_actionRun = nullptr;

protected:
    void prepareToShow() override;
    void drawAgain() override;

private:
    void onRun();

    AccountChooser *m_accountChooser;
    ChartDateRangeBox *m_dateRange;
};
