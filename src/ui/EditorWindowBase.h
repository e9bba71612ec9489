#pragma once

#include "core/ValidationResult.h"

#include <QDialog>
#include <QHash>

class QAction;
class QBoxLayout;
class QPushButton;
class QSpacerItem;
struct AppContext;

// The behaviour every editor of reference data shares: the standard actions actionSave and
// actionCancel with their buttons, the edit mode in and the saved flag out, and the save sequence:
// check the input (a failure focuses its field and shows its message), ask the editor's optional
// confirmation, write it through the engine, then mark the editor saved and close. When the
// engine's writer refuses the input (WriteRefused: the same checks inside the engine), the refusal
// is shown like a failed check. Any other failed write is reported through the exception handler
// (logged and shown) with the editor's own message, followed by the engine's message when the
// editor chose SaveFailureReport::WithEngineMessage; the editor stays open with what the user
// typed, saved() false.
//
// A new editor derives from this class, puts its controls into bodyLayout(), names the
// control of each input field the engine's validation may point at (registerField), and
// declares:
//
//     void prepareToShow() override;                     // base first, then caption and contents
//     ValidationResult validateInput() override;    // the engine's check of the input
//     void save() override;                         // the engine's writer; throws on failure
//     QString saveFailureMessage() const override;  // what the user reads when it fails
//
// and optionally:
//
//     QString saveConfirmation() const override;    // a Yes/No question before writing; No
//                                                   // keeps the editor open (empty: no question)
//     SaveConfirmationKind saveConfirmationKind() const override; // LossWarning: the question
//                                                   // warns of a loss and Enter answers No
//     setSaveFailureReport(SaveFailureReport::WithEngineMessage); // in the constructor
//
// The caller calls setEditMode() and the editor's setters, then exec(), and reads saved() (and
// the editor's key accessors) afterwards.
class EditorWindowBase : public QDialog
{
    Q_OBJECT

public:
    // What the user reads when a write fails for a reason other than a refused input.
    enum class SaveFailureReport
    {
        EditorMessage,     // saveFailureMessage() alone
        WithEngineMessage, // saveFailureMessage(), a line break and the engine's own message
    };

    bool isEditMode() const { return m_editMode; }
    void setEditMode(bool on) { m_editMode = on; }
    bool saved() const { return m_saved; }

    QAction *actionSave() const { return m_actionSave; }
    QAction *actionCancel() const { return m_actionCancel; }

    QPushButton *saveButton() const { return m_saveButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

private:
    QAction *m_actionSave = nullptr;
    QAction *m_actionCancel = nullptr;

protected:
    EditorWindowBase(AppContext &context, QWidget *parent);

    virtual void prepareToShow();
    virtual ValidationResult validateInput() = 0;
    virtual void save() = 0;
    virtual QString saveFailureMessage() const = 0;
    virtual QString saveConfirmation() const;
    // How saveConfirmation() is asked: a confirmation that Enter answers Yes, or a warning of
    // something the save destroys, which Enter answers No, so that one keystroke loses nothing.
    enum class SaveConfirmationKind
    {
        Question,
        LossWarning,
    };
    virtual SaveConfirmationKind saveConfirmationKind() const;

    void setSaveFailureReport(SaveFailureReport how) { m_failureReport = how; }
    SaveFailureReport saveFailureReport() const { return m_failureReport; }

    QBoxLayout *bodyLayout() const { return m_body; }
    void registerField(const QString &field, QWidget *control);
    // The window's caption followed by the mode's suffix.
    void setModeCaption(const QString &caption, const QString &newSuffix, const QString &editSuffix);

    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

    AppContext &m_context;

private:
    bool m_editMode = false;
    bool m_saved = false;
    SaveFailureReport m_failureReport = SaveFailureReport::EditorMessage;
    void onSave();
    void onCancel();
    void showValidationFailure(const ValidationResult &result);
    void putButtonsLastInTabOrder();

    QBoxLayout *m_body;
    // Keeps the fixed-size window at least as wide as its caption needs on the title bar.
    QSpacerItem *m_titleSpace;
    QPushButton *m_saveButton;
    QPushButton *m_cancelButton;
    QHash<QString, QWidget *> m_fields;
};
