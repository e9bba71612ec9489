#pragma once

#include "core/undo/UndoHistory.h"

#include <QDialog>
#include <QList>

class QPushButton;
class QTreeWidget;
class UndoCommands;
struct AppContext;

// "تاریخچهٔ تغییرات": the last steps, newest first, with their Solar Hijri date and time, their
// name and how many rows they changed; the undone ones stand greyed with "برگردانده شده".
// "برگرداندن تا اینجا" (or Enter) takes back every step above the chosen one and the chosen one
// too, after the user said yes; the list then shows the file as it is.
class UndoHistoryWindow : public QDialog
{
    Q_OBJECT

public:
    static inline const QString Caption = QStringLiteral("تاریخچهٔ تغییرات");
    static inline const QString UndoneText = QStringLiteral("برگردانده شده");
    // How many steps the list shows: as many as the file keeps.
    static constexpr int ShownSteps = 100;

    UndoHistoryWindow(AppContext &context, UndoCommands &commands, QWidget *parent = nullptr);

    // The step on the current line; nothing when the list is empty.
    std::optional<UndoStep> currentStep() const;
    // "آیا مایل به برگرداندن <n> کار تا «<name>» هستید؟"
    static QString undoToQuestion(int steps, const QString &name);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void reload();
    void updateButton();
    void undoToCurrent();

    AppContext &m_context;
    UndoCommands &m_commands;
    QTreeWidget *m_list;
    QPushButton *m_undoToButton;
    QList<UndoStep> m_steps;
};
