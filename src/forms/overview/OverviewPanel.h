#pragma once

#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
struct AppContext;

namespace Overview {
struct Result;
}

// Where the household's money stands today, beside the ledger: every account by kind with its
// balance and each kind's total, the net, this month's income and spending against the budget,
// and what falls due in the coming days with the balance it leaves (red below zero). It reads
// the engine's overview again on refresh(); while hidden it waits to be shown before reading.
class OverviewPanel : public QWidget
{
    Q_OBJECT

public:
    explicit OverviewPanel(AppContext &context, QWidget *parent = nullptr);

    // The width the panel first opens at, which the main window adds to its own first width.
    static constexpr int FirstWidth = 300;

    // Wide enough for an account's name beside its balance: FirstWidth.
    QSize sizeHint() const override;

    // Reads the overview at the end of today again (now, or on the next show while hidden).
    void refresh();

signals:
    // The user double-clicked an account.
    void accountOpened(const QString &accountId);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void show(const Overview::Result &overview);
    void showStanding(const Overview::Result &overview);
    void showMonth(const Overview::Result &overview);
    void showComing(const Overview::Result &overview);
    void onItemActivated(QTreeWidgetItem *item);

    AppContext &m_context;
    QTreeWidget *m_accounts;
    QLabel *m_net;
    QLabel *m_monthSums;
    QTreeWidget *m_groups;
    QTreeWidget *m_coming;
    // Nothing to read until the main window has opened the database and asks.
    bool m_stale = false;
};
