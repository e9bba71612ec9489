/*
 * Keeps a pair of actions in step with the undo history and runs the changes they stand for.
 * refresh() reads the next step each way and sets captions and enabled states; undo() and redo()
 * act on the steps it stored, so the user gets the step the caption named. Changes pass through
 * change(), which reports a failure, refreshes, and then announces a success. An event filter on
 * the application refreshes just before the keys act.
 */
#include "ui/UndoCommands.h"

#include "core/DisplayFormat.h"
#include "db/Database.h"
#include "ui/ErrorReporter.h"
#include "ui/UndoNotice.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <exception>

namespace {

const QKeySequence UndoKey(Qt::CTRL | Qt::Key_Z);
const QList<QKeySequence> RedoKeys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                   QKeySequence(Qt::CTRL | Qt::Key_Y)};

// The cut comes first, so the direction marks and doubled ampersands added later are neither
// counted nor split. With the limit of 60, a name of 61 characters keeps 59 and gains the
// ellipsis, 60 in all.
QString captionOf(const QString &command, const QString &stepName)
{
    QString name = stepName;
    if (name.size() > UndoCommands::CaptionNameLength)
        name = name.left(UndoCommands::CaptionNameLength - 1) + QChar(0x2026);
    name = UndoCommands::displayName(name);
    // A name with an ampersand would otherwise underline the letter after it.
    name.replace(u'&', QStringLiteral("&&"));
    return command + QStringLiteral(": ") + name;
}

} // namespace

UndoCommands::UndoCommands(Database &db, ErrorReporter &errorReporter, QObject *parent)
    : QObject(parent), m_db(db), m_errorReporter(errorReporter), m_undo(new QAction(UndoCaption, this)),
      m_redo(new QAction(RedoCaption, this))
{
    m_undo->setObjectName(QStringLiteral("actUndo"));
    m_redo->setObjectName(QStringLiteral("actRedo"));
    m_undo->setShortcut(UndoKey);
    m_redo->setShortcuts(RedoKeys);
    for (QAction *action : {m_undo, m_redo}) {
        action->setShortcutVisibleInContextMenu(true);
        // Both stay off until the first refresh(), which the constructor does not run itself.
        action->setEnabled(false);
    }
    connect(m_undo, &QAction::triggered, this, &UndoCommands::undo);
    connect(m_redo, &QAction::triggered, this, &UndoCommands::redo);
    connect(&UndoNotice::instance(), &UndoNotice::written, this, &UndoCommands::refresh);
    if (qApp) {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, &UndoCommands::refresh);
    }
}

UndoCommands::~UndoCommands()
{
    // The application object may already be gone when this one is destroyed.
    if (qApp)
        qApp->removeEventFilter(this);
}

void UndoCommands::addTo(QWidget *window) const
{
    window->addAction(m_undo);
    window->addAction(m_redo);
}

void UndoCommands::refresh()
{
    m_nextUndo.reset();
    m_nextRedo.reset();
    // During a transaction the history is not read, and both commands stay off until a later
    // refresh().
    if (m_db.isOpen() && !m_db.inTransaction()) {
        try {
            m_nextUndo = UndoHistory::nextUndo(m_db);
            m_nextRedo = UndoHistory::nextRedo(m_db);
        } catch (const std::exception &) {
            // A caption is no place for a fault: the commands stay off, and the next command
            // that reads the file reports what is wrong with it.
            m_nextUndo.reset();
            // Both are cleared, since the first read may have succeeded before the second threw.
            m_nextRedo.reset();
        }
    }
    writeCaption(m_undo, UndoCaption, m_nextUndo);
    writeCaption(m_redo, RedoCaption, m_nextRedo);
}

void UndoCommands::writeCaption(QAction *action, const QString &caption, const std::optional<UndoStep> &step)
{
    action->setText(step ? captionOf(caption, step->name) : caption);
    action->setToolTip(step ? caption + QStringLiteral(": ") + displayName(step->name) : caption);
    action->setEnabled(step.has_value());
}

template <typename Change> bool UndoCommands::change(Change run)
{
    bool changed = false;
    try {
        run();
        changed = true;
    } catch (const std::exception &) {
        m_errorReporter.reportException(QStringLiteral("خطا در برگرداندن تغییرات!"), true);
    }
    // Runs after a failure too, as the stored steps may be what was out of date. It comes before
    // tellRestored(), so the captions are current when the windows reload.
    refresh();
    if (changed)
        UndoNotice::tellRestored();
    return changed;
}

bool UndoCommands::undo()
{
    if (!m_nextUndo)
        return false;
    // The id is copied out because refresh() resets m_nextUndo. It ties the change to the step the
    // caption named, whatever has been written since.
    const qint64 id = m_nextUndo->id;
    return change([this, id] { UndoHistory::undo(m_db, id); });
}

bool UndoCommands::redo()
{
    if (!m_nextRedo)
        return false;
    const qint64 id = m_nextRedo->id;
    return change([this, id] { UndoHistory::redo(m_db, id); });
}

bool UndoCommands::undoTo(qint64 stepId)
{
    return change([this, stepId] { UndoHistory::undoTo(m_db, stepId); });
}

// Wraps the text between the first « and the last » in a first-strong isolate (U+2068 to U+2069)
// if it holds a left-to-right letter. «1403-05-12.txt» is wrapped because of "txt"; «اجاره مهر»
// comes back without marks, as does a name with no guillemets or an empty pair.
QString UndoCommands::displayName(const QString &stepName)
{
    const QString name = DisplayFormat::digits(stepName);
    const qsizetype open = name.indexOf(u'«');
    const qsizetype close = name.lastIndexOf(u'»');
    if (open < 0 || close < open)
        return name;
    const QString subject = name.mid(open + 1, close - open - 1);
    if (std::none_of(subject.begin(), subject.end(), [](QChar c) { return c.direction() == QChar::DirL; }))
        return name;
    return name.left(open + 1) + QChar(0x2068) + subject + QChar(0x2069) + name.mid(close);
}

QString UndoCommands::undoCaptionOf(const QString &stepName)
{
    return captionOf(UndoCaption, stepName);
}

QString UndoCommands::redoCaptionOf(const QString &stepName)
{
    return captionOf(RedoCaption, stepName);
}

bool UndoCommands::eventFilter(QObject *watched, QEvent *event)
{
    // Asked just before the keys act, so that a step written since the captions were last read
    // (a delete in a grid moves no focus) is the one taken, and the action is on to take it.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        if (pressed == UndoKey || RedoKeys.contains(pressed))
            refresh();
    }
    // The event is passed on, not consumed, so a focused text box can still claim the key.
    return QObject::eventFilter(watched, event);
}
