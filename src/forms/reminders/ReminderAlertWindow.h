#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QPushButton;
class ReminderSound;
class RowView;
struct AppContext;

// The alert window: the reminders due now, by due date, with their amount and kind. The user
// dismisses the selected ones (or the current one when none is selected) or all of them, each
// after a question, or postpones the selected (or current) ones by the time chosen in the list.
// The window closes itself once nothing is left to show. "Now" is Clock::now() whenever the list
// is read or a reminder postponed. It chimes when shown, when given a sound. No button is a
// default and the list holds the focus, and both questions answer Enter with No: nothing is
// dismissed by keys that were meant for another window.
class ReminderAlertWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ReminderAlertWindow(AppContext &context, ReminderSound *sound = nullptr,
                                 QWidget *parent = nullptr);

    RowView *grid() const { return m_grid; }

    static QString dismissQuestion();
    static QString dismissAllQuestion();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void reopen();
    // The selected reminders, or the current one when none is selected.
    QStringList chosenIds() const;
    void dismissChosen();
    void dismissAll();
    void snoozeChosen();
    // Closes the window once the list is empty.
    void closeWhenEmpty();

    AppContext &m_context;
    ReminderSound *m_sound;
    // The reminders shown, in the order shown: what "dismiss all" removes.
    QStringList m_listedIds;
    RowView *m_grid;
    QPushButton *m_dismissButton;
    QPushButton *m_dismissAllButton;
    QComboBox *m_snoozeBox;
    QPushButton *m_snoozeButton;
};
