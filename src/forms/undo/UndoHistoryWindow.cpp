/*
 * Lists the recorded steps in a tree and takes the file back to the one the user picks. reload()
 * reads m_steps and adds one top-level item for each step in the same order, so a row number in
 * the tree is also an index into m_steps; currentStep() rests on that. The first show, an undo
 * notice and the end of undoToCurrent() all lead to reload(). The undo itself goes through
 * UndoCommands once the user has agreed.
 */
#include "forms/undo/UndoHistoryWindow.h"

#include "calendar/SolarHijriCalendar.h"
#include "core/DisplayFormat.h"
#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/ErrorReporter.h"
#include "ui/MessageDlgRtl.h"
#include "ui/UndoCommands.h"
#include "ui/UndoNotice.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

// The values are the tree's column indexes, in the order of the labels given to setHeaderLabels; a
// new column needs its place in both. reload() greys an undone line from DateColumn to
// StateColumn, so these two must stay first and last.
enum Column
{
    DateColumn,
    TimeColumn,
    NameColumn,
    RowsColumn,
    StateColumn,
};

} // namespace

UndoHistoryWindow::UndoHistoryWindow(AppContext &context, UndoCommands &commands, QWidget *parent)
    : QDialog(parent), m_context(context), m_commands(commands), m_list(new QTreeWidget(this)),
      m_undoToButton(new QPushButton(QStringLiteral("برگرداندن تا اینجا"), this))
{
    setObjectName(QStringLiteral("UndoHistoryWindow"));
    setWindowTitle(Caption);
    setLayoutDirection(Qt::RightToLeft);
    m_list->setObjectName(QStringLiteral("lstSteps"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({QStringLiteral("تاریخ"), QStringLiteral("ساعت"), QStringLiteral("کار"),
                             QStringLiteral("ردیف‌ها"), QStringLiteral("وضعیت")});
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_undoToButton->setObjectName(QStringLiteral("btnUndoTo"));
    auto *closeButton = new QPushButton(QStringLiteral("بستن"), this);
    closeButton->setObjectName(QStringLiteral("btnClose"));
    // Enter belongs to the list's own handling (undo to the chosen line), not to a default button.
    m_undoToButton->setAutoDefault(false);
    closeButton->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_undoToButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_undoToButton, &QPushButton::clicked, this, &UndoHistoryWindow::undoToCurrent);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &UndoHistoryWindow::updateButton);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &UndoHistoryWindow::undoToCurrent);
    // An undo or a redo from the keys while the list is open shows at once.
    UndoNotice::follow(this, &UndoHistoryWindow::reload);
    resize(640, 420);
}

void UndoHistoryWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored; the
    // actions are then not set up again and the list keeps its place.
    if (event->spontaneous())
        return;
    m_context.services.setupFormActions(this);
    reload();
    m_list->setFocus();
}

void UndoHistoryWindow::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        undoToCurrent();
        return;
    }
    QDialog::keyPressEvent(event);
}

void UndoHistoryWindow::reload()
{
    // Taken before m_steps is replaced, because currentStep() looks the tree's row up in the old
    // list. The step is found again by its id, since new steps push the rows down.
    const std::optional<UndoStep> current = currentStep();
    try {
        m_steps = UndoHistory::steps(m_context.db, ShownSteps);
    } catch (const std::exception &) {
        // A failed read leaves the window open with an empty list and the button disabled.
        m_steps.clear();
        m_context.errorReporter.reportError();
    }
    m_list->clear();
    QTreeWidgetItem *keep = nullptr;
    for (const UndoStep &step : m_steps) {
        // Converted once, so that date and time come from the same local moment: a step at 21:30
        // UTC shows as 01:00 of the next day where the clock is at +03:30.
        const QDateTime local = step.time.toLocalTime();
        auto *item = new QTreeWidgetItem(m_list);
        item->setText(DateColumn, DisplayFormat::digits(dateToSolarHijriText(local.date())));
        item->setText(TimeColumn, DisplayFormat::digits(local.time().toString(QStringLiteral("HH:mm"))));
        item->setText(NameColumn, UndoCommands::displayName(step.name));
        item->setText(RowsColumn, DisplayFormat::digits(QString::number(step.rowsChanged)));
        item->setText(StateColumn, step.undone ? UndoneText : QString());
        if (step.undone) {
            for (int column = DateColumn; column <= StateColumn; ++column)
                item->setForeground(column, palette().brush(QPalette::Disabled, QPalette::Text));
        }
        if (current && current->id == step.id)
            keep = item;
    }
    // With no earlier choice, or one that is no longer listed, the top line is chosen; in an empty
    // list keep stays null and there is no current line.
    if (!keep && m_list->topLevelItemCount() > 0)
        keep = m_list->topLevelItem(0);
    m_list->setCurrentItem(keep);
    // Called directly as well, since no change signal need come when the current item was null and
    // stays null.
    updateButton();
}

// Returns a copy, so undoToCurrent() can go on using its step after a notice has made reload()
// replace m_steps.
std::optional<UndoStep> UndoHistoryWindow::currentStep() const
{
    const int row = m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
    if (row < 0 || row >= m_steps.size())
        return std::nullopt;
    return m_steps.at(row);
}

void UndoHistoryWindow::updateButton()
{
    const std::optional<UndoStep> step = currentStep();
    m_undoToButton->setEnabled(step && !step->undone);
}

QString UndoHistoryWindow::undoToQuestion(int steps, const QString &name)
{
    return QStringLiteral("آیا مایل به برگرداندن %1 کار تا «%2» هستید؟")
        .arg(DisplayFormat::digits(QString::number(steps)), DisplayFormat::digits(name));
}

void UndoHistoryWindow::undoToCurrent()
{
    const std::optional<UndoStep> step = currentStep();
    // The same test as in updateButton(), needed again because Enter and a double click come here
    // without passing the button.
    if (!step || step->undone)
        return;
    // Counts the steps the undo will take back, from the top line down to the chosen one, leaving
    // out those already undone. With two undone lines, then two standing ones above the chosen
    // line, it runs 0, 0, 1, 2, 3 and the question says 3.
    int count = 0;
    for (const UndoStep &shown : m_steps) {
        if (!shown.undone)
            ++count;
        if (shown.id == step->id)
            break;
    }
    if (MessageDlgRtl(undoToQuestion(count, step->name), MsgKind::Confirmation,
                      MsgButton::Yes | MsgButton::No) == MsgResult::Yes)
        m_commands.undoTo(step->id);
    // The notice reloaded the list when the file changed; a refusal leaves it to show what is.
    reload();
    m_list->setFocus();
}
