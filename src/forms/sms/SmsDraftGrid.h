#pragma once

#include "core/sms/SmsBalanceCheck.h"
#include "core/sms/SmsDraft.h"
#include "core/units/Unit.h"

#include <QTableWidget>

// The grid of the drafts read from the messages, one row each in date order: a tick (saved or
// not), date, time, kind, amount, the balance the message states, the program's balance after
// the row, the marks (stored already, balance differs, first difference), and what the user gave
// the draft (title, group, tag, family member). Amounts read left to right.
class SmsDraftGrid : public QTableWidget
{
    Q_OBJECT

public:
    enum Column
    {
        TickColumn,
        DateColumn,
        TimeColumn,
        KindColumn,
        AmountColumn,
        BankBalanceColumn,
        ProgramBalanceColumn,
        MarkColumn,
        TitleColumn,
        GroupColumn,
        TagColumn,
        FamilyColumn,
        ColumnCount
    };

    static inline const QString StoredMark = QStringLiteral("ثبت شده");
    static inline const QString DiffersMark = QStringLiteral("مغایرت");
    static inline const QString FirstDifferenceMark = QStringLiteral("اولین مغایرت");
    static inline const QString DateAssumedMark = QStringLiteral("تاریخ امروز");
    static inline const QString MarkSeparator = QStringLiteral("، ");

    explicit SmsDraftGrid(QWidget *parent = nullptr);

    // The unit the amounts and balances are in, the account's; the rial until set.
    void setUnit(const Unit &unit) { m_unit = unit; }
    // Replaces the rows; stored[i] marks draft i as a duplicate of a stored transaction.
    void setDrafts(const QList<SmsDraft> &drafts, const QList<bool> &ticked, const QList<bool> &stored);
    // The program's balance and the marks after the balance check.
    void showCheck(const QList<SmsBalanceCheck::Row> &rows);
    // The user's choices of one row.
    void showChoice(int row, const QString &title, const QString &group, const QString &tag,
                    const QString &family);

    bool isTicked(int row) const;
    // An amount or a balance as the grid shows it.
    QString amountText(double amount) const;

signals:
    // The user ticked or unticked a row.
    void tickChanged(int row, bool ticked);

private:
    QTableWidgetItem *cell(int row, int column);
    void showMarks(int row);
    int widestMarksWidth() const;

    QList<bool> m_stored;
    QList<bool> m_dateAssumed;
    QList<SmsBalanceCheck::Row> m_check;
    bool m_filling = false;
    Unit m_unit;
};
