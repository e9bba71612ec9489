#pragma once

#include <QDialog>

class BudgetModel;
class QAction;
class QComboBox;
class QLabel;
class SearchableTableView;
struct AppContext;

// The budget of one year: every expense group with its line, what the year's transactions spent
// in it and what remains. New and Edit open BudgetLineEditor on the current group, Delete removes
// its line; the rows change in place. The view shows every group or only those with a line, and
// the columns share what the window gains or loses in width.
class BudgetWindow : public QDialog
{
    Q_OBJECT

public:
    static inline const QString NoLineToDeleteMessage = QStringLiteral(
        "برای این گروه بودجه‌ای تعیین نشده است که حذف شود.");

    explicit BudgetWindow(AppContext &context, QWidget *parent = nullptr);

    // The budget year to show: its bgyId and its four-digit year. Set before exec().
    void setBudgetYear(const QString &bgyId, const QString &year);

    QAction *actionNew() const { return m_actionNew; }
    QAction *actionEdit() const { return m_actionEdit; }
    QAction *actionDel() const { return m_actionDel; }
    QAction *actionClose() const { return m_actionClose; }

    SearchableTableView *grid() const { return m_grid; }
    const BudgetModel *model() const { return m_model; }
    // The model row of the grid's current row; -1 when there is none.
    int currentModelRow() const;

private:
    QAction *m_actionNew = nullptr;
    QAction *m_actionEdit = nullptr;
    QAction *m_actionDel = nullptr;
    QAction *m_actionClose = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reload();
    void applyViewFilter();
    void fitAmountColumns();
    void updateActions();
    void onNew();
    void onEdit();
    void onDelete();
    void onRowDoubleClicked();
    // Opens the line editor on the current row, filled with its line when `withLine` is set.
    void editLine(bool withLine);
    void gridResized(int width);

    AppContext &m_context;
    QString m_bgyId;
    QString m_year;
    BudgetModel *m_model;
    QLabel *m_yearLabel;
    // Which amounts of other units the spending counted at their prices; hidden while every
    // amount is in rials.
    QLabel *m_pricesNote;
    QComboBox *m_viewBox;
    SearchableTableView *m_grid;
    int m_gridWidth = -1;
};
