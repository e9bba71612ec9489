#pragma once

#include "core/ValidationResult.h"

#include <QDialog>
#include <QHash>

class QAction;
class QBoxLayout;
class QPushButton;
struct AppContext;

// The behaviour every editor of reference data shares: the standard actions ActionSave and
// ActionCancel with their buttons, IsEdit in and Saved out, and the save sequence: check the
// input (a failure focuses its field and shows its message), write it through the engine, then
// set Saved and close. A failed write is reported through the exception handler with the
// editor's own message and the editor stays open with what the user typed, Saved false.
//
// A new editor derives from this class, puts its controls into bodyLayout(), names the
// control of each input field the engine's validation may point at (registerField), and
// declares:
//
//     void FormShow() override;                     // base first, then caption and contents
//     ValidationResult validateInput() override;    // the engine's check of the input
//     void save() override;                         // the engine's writer; throws on failure
//     QString saveFailureMessage() const override;  // what the user reads when it fails
//
// The caller sets the public fields, calls exec() and reads Saved (and the editor's key
// fields) afterwards.
class TEditorWindowBase : public QDialog
{
    Q_OBJECT

public:
    bool IsEdit = false;
    bool Saved = false;

    QAction *ActionSave;
    QAction *ActionCancel;

    QPushButton *saveButton() const { return m_saveButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

protected:
    TEditorWindowBase(AppContext &context, QWidget *parent);

    virtual void FormShow();
    virtual ValidationResult validateInput() = 0;
    virtual void save() = 0;
    virtual QString saveFailureMessage() const = 0;

    QBoxLayout *bodyLayout() const { return m_body; }
    void registerField(const QString &field, QWidget *control);
    // The window's caption followed by the mode's suffix.
    void setModeCaption(const QString &caption, const QString &newSuffix, const QString &editSuffix);

    void showEvent(QShowEvent *event) override;

    AppContext &m_context;

private:
    void ActionSaveExecute();
    void ActionCancelExecute();
    void showValidationFailure(const ValidationResult &result);
    void putButtonsLastInTabOrder();

    QBoxLayout *m_body;
    QPushButton *m_saveButton;
    QPushButton *m_cancelButton;
    QHash<QString, QWidget *> m_fields;
};
