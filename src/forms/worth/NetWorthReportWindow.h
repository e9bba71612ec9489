#pragma once

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class RowView;
class SolarDateEdit;
struct AppContext;

namespace NetWorth {
struct Worth;
}

// "دارایی خالص": what the household owns on a date. One row per account with its balance in its
// own unit, its value at that date's prices in the unit chosen (rials by default), and for an
// account in another unit than the rial its gain or loss in rials against what it cost; under
// them the total, and the units whose price on the date is missing, by name (their accounts have
// no value and the total none either, rather than a wrong one). Runs again on actionRun.
class NetWorthReportWindow : public QDialog
{
    Q_OBJECT

public:
    explicit NetWorthReportWindow(AppContext &context, QWidget *parent = nullptr);

    QAction *actionRun() const { return m_actionRun; }
    QAction *actionClose() const { return m_actionClose; }
    SolarDateEdit *dateEdit() const { return m_dateEdit; }
    // The unit values and the total are counted in.
    void setInUnit(qint64 unitId);
    RowView *view() const { return m_view; }
    QString totalText() const;
    QString missingText() const;

    // Reads the worth on the date in the box and shows it.
    void runReport();

private:
    QAction *m_actionRun = nullptr;
    QAction *m_actionClose = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillUnits();
    void showWorth(const NetWorth::Worth &worth, const QString &date, qint64 inUnitId);

    AppContext &m_context;
    SolarDateEdit *m_dateEdit;
    QComboBox *m_unitBox;
    RowView *m_view;
    QLabel *m_totalLabel;
    QLabel *m_missingLabel;
};
