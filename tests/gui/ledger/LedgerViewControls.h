#pragma once

#include "forms/ledger/LedgerView.h"
#include "ui/SearchableTableView.h"
#include "ui/SolarDateEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QList>
#include <QRadioButton>
#include <QToolButton>

// The ledger view's controls as the tests reach them: by their object names, as the user sees
// them, not through the class's members. complete() says whether every one was found.
struct LedgerViewControls
{
    LedgerViewControls() = default;
    explicit LedgerViewControls(const LedgerView &view)
        : grid(view.findChild<SearchableTableView *>(QStringLiteral("RxDBGrid1"))),
          accountBox(view.findChild<QComboBox *>(QStringLiteral("cbAccounts"))),
          accountButton(view.findChild<QToolButton *>(QStringLiteral("SpeedButton1"))),
          fromDate(view.findChild<SolarDateEdit *>(QStringLiteral("edtDateFrom"))),
          toDate(view.findChild<SolarDateEdit *>(QStringLiteral("edtDateTo"))),
          balanceTitle(view.findChild<QLabel *>(QStringLiteral("lblRemainTitle"))),
          balance(view.findChild<QLabel *>(QStringLiteral("lblRemain"))),
          position(view.findChild<QLabel *>(QStringLiteral("DBStatusLabel1"))),
          rowTitle(view.findChild<QLabel *>(QStringLiteral("DBText1")))
    {
        for (int month = 1; month <= 12; ++month)
            months << view.findChild<QRadioButton *>(QStringLiteral("rgMonths%1").arg(month));
    }

    bool complete() const
    {
        return grid && accountBox && accountButton && fromDate && toDate && balanceTitle && balance &&
               position && rowTitle && !months.contains(nullptr);
    }

    // The button of the month, 1 to 12.
    QRadioButton *monthButton(int month) const { return months.at(month - 1); }
    // The month selected in the month choice, 0 for none.
    int checkedMonth() const
    {
        for (int month = 1; month <= months.size(); ++month) {
            if (monthButton(month)->isChecked())
                return month;
        }
        return 0;
    }

    SearchableTableView *grid = nullptr;
    QComboBox *accountBox = nullptr;
    QToolButton *accountButton = nullptr;
    SolarDateEdit *fromDate = nullptr;
    SolarDateEdit *toDate = nullptr;
    QLabel *balanceTitle = nullptr;
    QLabel *balance = nullptr;
    QLabel *position = nullptr;
    QLabel *rowTitle = nullptr;
    QList<QRadioButton *> months;
};
