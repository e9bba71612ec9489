#pragma once

#include "forms/charts/ChartWindowBase.h"

class ChartDateRangeBox;
class QPushButton;
class QToolButton;

// The payments, receipts and running balance of one account over a date range,
// drawn anew on every run (actionRun) after the checks of an account statement: an account
// first, then both dates. The account comes from the account picker (btnAccounts); its clear button
// forgets it. The window opens on the range of the DateCondition preference.
class AccountChartWindow : public ChartWindowBase
{
    Q_OBJECT

public:
    explicit AccountChartWindow(AppContext &context, QWidget *parent = nullptr);

    QString accountId() const { return m_accountId; }
    QString accountName() const { return m_accountName; }
    // Chooses the account as the picker would; an empty id forgets the choice.
    void setAccount(const QString &accountId, const QString &name);

    ChartDateRangeBox *dateRange() const { return m_dateRange; }

    QAction *actionRun() const { return m_actionRun; }

private:
    QAction *m_actionRun = nullptr;

protected:
    void prepareToShow() override;

private:
    void onChooseAccount();
    void onRun();

    QString m_accountId;
    QString m_accountName;
    QPushButton *m_accountButton;
    QToolButton *m_clearButton;
    ChartDateRangeBox *m_dateRange;
};
