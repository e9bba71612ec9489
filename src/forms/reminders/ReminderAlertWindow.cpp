/*
 * Lists the due reminders and dismisses or postpones those the user picks. reopen() fills the grid
 * and m_listedIds from one reading of the store. Dismissing or postponing chosen rows writes to
 * the store, announces the write through UndoNotice, reads the list again and closes the window if
 * no row is left; dismissing all closes at once when it succeeds. An undo announced by UndoNotice
 * leads to the same fresh reading. Exceptions from the store are caught here and go to the error
 * reporter.
 */
#include "forms/reminders/ReminderAlertWindow.h"

#include "calendar/Clock.h"
#include "core/DisplayFormat.h"
#include "core/reminders/ReminderMoment.h"
#include "core/reminders/ReminderStore.h"
#include "core/reminders/ReminderTitle.h"
#include "forms/reminders/ReminderSound.h"
#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/ErrorReporter.h"
#include "ui/MessageDlgRtl.h"
#include "ui/RowView.h"
#include "ui/UndoNotice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr int TitleColumn = 0;

QPushButton *namedButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Qt makes push buttons in a dialog auto-default, so Enter could press one; this turns that
    // off.
    button->setAutoDefault(false);
    return button;
}

} // namespace

ReminderAlertWindow::ReminderAlertWindow(AppContext &context, ReminderSound *sound, QWidget *parent)
    : QDialog(parent), m_context(context), m_sound(sound), m_grid(new RowView(this)),
      m_dismissButton(namedButton(QStringLiteral("btnDismiss"), QStringLiteral("لغو کردن"), this)),
      m_dismissAllButton(namedButton(QStringLiteral("btnDismissAll"), QStringLiteral("لغو کردن همه"), this)),
      m_snoozeBox(new QComboBox(this)),
      m_snoozeButton(namedButton(QStringLiteral("btnSnooz"), QStringLiteral("تعویق یادآوری"), this))
{
    setObjectName(QStringLiteral("frmAlertView"));
    setWindowTitle(QStringLiteral("هشدار‌ها و اخطار‌ها"));
    m_grid->setObjectName(QStringLiteral("grdRiminder"));
    m_grid->setMultiSelect(true);
    // The order must match the cells built in reopen(), and TitleColumn must stay the index of the
    // title.
    m_grid->setColumns({{QStringLiteral("عنوان"), 465},
                        {QStringLiteral("موعد مقرر"), 83},
                        {QStringLiteral("مبلغ"), 90, ListColumn::Kind::Amount},
                        {QStringLiteral("نوع"), 50}});
    m_grid->setMinimumHeight(200);
    m_snoozeBox->setObjectName(QStringLiteral("cbSnooz"));
    // snoozeChosen() passes on only the box's index, so the items must keep the order of
    // snoozeCaptions().
    for (const QString &caption : ReminderMoment::snoozeCaptions())
        m_snoozeBox->addItem(DisplayFormat::digits(caption));
    m_snoozeBox->setCurrentIndex(ReminderMoment::DefaultSnoozeIndex);

    auto *note =
        new QLabel(QStringLiteral("در صورتی که تمایل دارید مجددا این مورد(ها) به شما یادآوری شود، مدت آن را "
                                  "انتخاب کنید و کلید تعویق یادآوری را فشار دهید:"),
                   this);
    note->setWordWrap(true);

    auto *dismissRow = new QHBoxLayout;
    dismissRow->addWidget(m_dismissButton);
    dismissRow->addWidget(m_dismissAllButton);
    dismissRow->addStretch();
    auto *snoozeRow = new QHBoxLayout;
    snoozeRow->addWidget(m_snoozeBox, 1);
    snoozeRow->addWidget(m_snoozeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(dismissRow);
    layout->addWidget(note);
    layout->addLayout(snoozeRow);
    resize(760, 420);

    connect(m_dismissButton, &QPushButton::clicked, this, &ReminderAlertWindow::dismissChosen);
    connect(m_dismissAllButton, &QPushButton::clicked, this, &ReminderAlertWindow::dismissAll);
    connect(m_snoozeButton, &QPushButton::clicked, this, &ReminderAlertWindow::snoozeChosen);
    // An undo may take back the reminder shown or bring one back that is due.
    UndoNotice::follow(this, [this] {
        // The list is read first because closeWhenEmpty() goes by the grid's row count, which is
        // out of date until then.
        reopen();
        closeWhenEmpty();
    });
}

QString ReminderAlertWindow::dismissQuestion()
{
    return QStringLiteral(
        "آیا مایل به لغو کردن هشدار‌ها و اخطار‌های انتخاب شده هستید؟");
}

QString ReminderAlertWindow::dismissAllQuestion()
{
    return QStringLiteral(
        "آیا مایل به لغو کردن همه هشدار‌ها و اخطار‌ها هستید؟");
}

void ReminderAlertWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; they must not chime again or rebuild the list.
    if (event->spontaneous())
        return;
    m_context.services.setupFormActions(this);
    if (m_sound)
        m_sound->play();
    reopen();
    // Keys meant for another window must not land on a dismiss button: the list has the focus.
    m_grid->setFocus();
}

void ReminderAlertWindow::reopen()
{
    QList<ListRow> rows;
    // Cleared before the reading, so that after a failure dismissAll() cannot act on ids from an
    // earlier list.
    m_listedIds.clear();
    try {
        const QDateTime now = Clock::now();
        for (const ReminderRow &reminder :
             ReminderStore::sortedByDueDate(ReminderStore::dueAt(m_context.db, now))) {
            m_listedIds << reminder.remId;
            rows << ListRow{reminder.remId,
                            {},
                            {{ReminderTitle::shown(reminder), {}},
                             {DisplayFormat::digits(reminder.remDueDate), {}},
                             {DisplayFormat::amount(reminder.amount), {}},
                             {ReminderStore::kindCaption(reminder.remType), {}}}};
        }
    } catch (const std::exception &) {
        m_context.errorReporter.reportError();
    }
    // Also reached after an error: the grid then shows the rows gathered before it, possibly none.
    m_grid->setRows(rows);
    // A long title is cut at the column's edge: hovering it shows the whole title.
    for (int i = 0; i < m_grid->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_grid->topLevelItem(i);
        item->setToolTip(TitleColumn, item->text(TitleColumn));
    }
    m_grid->selectFirst();
}

// With rows A and B selected the result is both; with nothing selected and C current it is C
// alone; with neither it is an empty list, which the callers pass to the store as it is.
QStringList ReminderAlertWindow::chosenIds() const
{
    const QStringList selected = m_grid->selectedKeys();
    if (!selected.isEmpty())
        return selected;
    const QString current = m_grid->currentKey();
    return current.isEmpty() ? QStringList() : QStringList{current};
}

void ReminderAlertWindow::dismissChosen()
{
    if (MessageDlgRtl(dismissQuestion(), MsgKind::Confirmation, MsgButton::Yes | MsgButton::No, 0,
                      MsgButton::No) != MsgResult::Yes)
        return;
    try {
        // The selection is read after the question is answered, not before. If the store throws,
        // the announcement below is skipped.
        ReminderStore::dismiss(m_context.db, chosenIds());
        UndoNotice::tellWritten();
    } catch (const std::exception &) {
        m_context.errorReporter.reportError();
    }
    // Runs after a failure too, so that the grid is read again from the store instead of assuming
    // what was written.
    reopen();
    closeWhenEmpty();
}

void ReminderAlertWindow::dismissAll()
{
    if (MessageDlgRtl(dismissAllQuestion(), MsgKind::Confirmation, MsgButton::Yes | MsgButton::No, 0,
                      MsgButton::No) != MsgResult::Yes)
        return;
    try {
        // Takes the ids last listed, not whatever is due by now. If three reminders were listed
        // and a fourth falls due while the question is open, the three are dismissed and the
        // fourth, if not yet listed, is left for a later check.
        ReminderStore::dismiss(m_context.db, m_listedIds);
        UndoNotice::tellWritten();
    } catch (const std::exception &) {
        m_context.errorReporter.reportError();
        // After a failure the window stays open with a fresh list, so the user can try again.
        reopen();
        return;
    }
    close();
}

void ReminderAlertWindow::snoozeChosen()
{
    try {
        // The delay is given by the box's index, and the time passed is that of the click, not of
        // the last reading of the list.
        ReminderStore::snooze(m_context.db, chosenIds(), m_snoozeBox->currentIndex(), Clock::now());
        UndoNotice::tellWritten();
    } catch (const std::exception &) {
        m_context.errorReporter.reportError();
    }
    reopen();
    closeWhenEmpty();
}

void ReminderAlertWindow::closeWhenEmpty()
{
    // For a window opened by ReminderWatcher, closing also leads to its deletion, which starts the
    // watcher's next wait.
    if (m_grid->rowCount() == 0)
        close();
}
