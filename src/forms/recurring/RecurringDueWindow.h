#pragma once

#include "core/recurring/RecurringOccurrence.h"

#include <QDialog>
#include <QHash>
#include <QList>

class QPushButton;
class QTreeWidget;
struct AppContext;

// The occurrences of the recurring transactions that are due up to today, those missed while
// the program was closed first. Each has a tick (Space toggles it), all ticked at first; the
// current one can be written with another amount or date ("تغییر...") or skipped, which moves
// its rule on without writing anything. The ticked ones are written together, in one database
// transaction. The window closes once nothing is left; written() says whether anything was.
class RecurringDueWindow : public QDialog
{
    Q_OBJECT

public:
    static inline const QString Caption = QStringLiteral("تراکنش‌های تکراری سررسیده");

    explicit RecurringDueWindow(AppContext &context, QWidget *parent = nullptr);

    QTreeWidget *grid() const { return m_grid; }
    bool written() const { return m_written; }
    // How many occurrences are listed.
    int dueCount() const { return int(m_occurrences.size()); }

    static QString skipQuestion();

    // Reads the due occurrences again; the changed amounts and dates are kept.
    void reopen();

protected:
    void showEvent(QShowEvent *event) override;

private:
    static QString keyOf(const RecurringOccurrence &occurrence);
    void changeCurrent();
    void skipCurrent();
    void writeTicked();
    void closeWhenEmpty();

    AppContext &m_context;
    QList<RecurringOccurrence> m_occurrences;
    // Occurrences the user changed, by rule and date, kept across reloads.
    QHash<QString, RecurringOccurrence> m_changed;
    QHash<QString, bool> m_unticked;
    bool m_written = false;
    QTreeWidget *m_grid;
    QPushButton *m_writeButton;
    QPushButton *m_changeButton;
    QPushButton *m_skipButton;
    QPushButton *m_closeButton;
};
