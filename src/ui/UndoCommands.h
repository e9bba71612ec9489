#pragma once

#include "core/undo/UndoHistory.h"

#include <QObject>
#include <QString>

#include <optional>

class Database;
class ErrorReporter;
class QAction;
class QWidget;

// "برگرداندن" (Ctrl+Z) and "انجام دوباره" (Ctrl+Shift+Z, Ctrl+Y) of the whole program: one pair
// of actions that every window carries (AppServices::setupFormActions adds them), so that the
// keys work wherever the user is, each caption naming the step it takes ("برگرداندن: حذف تراکنش
// «اجاره مهر»") and disabled when there is none. A text box with the focus keeps its own Ctrl+Z:
// it claims the key before any action sees it.
//
// The captions are read again whenever they may have gone stale: just before one of the keys is
// acted on, when a window says it wrote (UndoNotice::written), when the focus moves and after
// every undo and redo. After an undo or a redo every open window is told (UndoNotice::restored).
class UndoCommands : public QObject
{
    Q_OBJECT

public:
    static inline const QString UndoCaption = QStringLiteral("برگرداندن");
    static inline const QString RedoCaption = QStringLiteral("انجام دوباره");
    // A longer step name is cut in the caption (the tooltip keeps it whole).
    static constexpr int CaptionNameLength = 60;

    UndoCommands(Database &db, ErrorReporter &errorReporter, QObject *parent = nullptr);
    ~UndoCommands() override;

    QAction *undoAction() const { return m_undo; }
    QAction *redoAction() const { return m_redo; }
    // Adds both actions to the window, so that their keys work while it is active.
    void addTo(QWidget *window) const;

    // Reads the steps an undo and a redo would take and writes the captions; both disabled while
    // no database is open or the steps cannot be read.
    void refresh();

    // Take back the step the undo caption names / bring back the one the redo caption names /
    // take back every step down to stepId and that one too. A refusal (the file moved on since
    // the caption was written) is shown as a warning; true when the file changed.
    bool undo();
    bool redo();
    bool undoTo(qint64 stepId);

    // A step's name as the windows show it: in the display's digits, and what the guillemets hold
    // kept in its own direction when it has Latin letters, so that a file name ("1403-05-12.txt")
    // reads as written inside the right-to-left text.
    static QString displayName(const QString &stepName);
    // "برگرداندن: <name>" and "انجام دوباره: <name>", the name as displayName() shows it.
    static QString undoCaptionOf(const QString &stepName);
    static QString redoCaptionOf(const QString &stepName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Runs the change, then refreshes the captions and, when the file changed, tells the windows.
    template <typename Change> bool change(Change run);
    static void writeCaption(QAction *action, const QString &caption, const std::optional<UndoStep> &step);

    Database &m_db;
    ErrorReporter &m_errorReporter;
    QAction *m_undo;
    QAction *m_redo;
    std::optional<UndoStep> m_nextUndo;
    std::optional<UndoStep> m_nextRedo;
};
