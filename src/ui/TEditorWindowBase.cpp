/*
 * Runs an editor dialog from showing to closing: each showing puts the buttons last in the tab
 * order and then calls the virtual FormShow(), and Save passes through validateInput() and save()
 * before the window closes. Save and Cancel both record the outcome in Saved before they end the
 * dialog, because the caller reads it once exec() has returned. A failed check or write leaves the
 * dialog open.
 */
#include "ui/TEditorWindowBase.h"

#include "ui/AppContext.h"
#include "ui/MessageDlgRtl.h"
#include "ui/TMyGlobalClass.h"
#include "ui/TMyHandleException.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <exception>

// The actions are declared before the buttons in the class, so they exist when the buttons are
// bound to them. m_body starts without a parent and gets its owner when it joins the window's
// layout below.
TEditorWindowBase::TEditorWindowBase(AppContext &context, QWidget *parent)
    : QDialog(parent), ActionSave(addStandardAction(this, QStringLiteral("ActionSave"))),
      ActionCancel(addStandardAction(this, QStringLiteral("ActionCancel"))), m_context(context),
      m_body(new QVBoxLayout), m_saveButton(addActionButton(this, QStringLiteral("btnSave"), ActionSave)),
      m_cancelButton(addActionButton(this, QStringLiteral("btnCancel"), ActionCancel))
{
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_body);
    layout->addLayout(buttons);
    // A fixed dialog border: the window keeps the size its controls need.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ActionSave, &QAction::triggered, this, &TEditorWindowBase::ActionSaveExecute);
    connect(ActionCancel, &QAction::triggered, this, &TEditorWindowBase::ActionCancelExecute);
}

void TEditorWindowBase::registerField(const QString &field, QWidget *control)
{
    m_fields.insert(field, control);
}

// IsEdit is read at the moment of the call, so the caller must have set it by then.
void TEditorWindowBase::setModeCaption(const QString &caption, const QString &newSuffix,
                                       const QString &editSuffix)
{
    setWindowTitle(caption + (IsEdit ? editSuffix : newSuffix));
}

void TEditorWindowBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored;
    // running FormShow() then would set the contents up again in mid-edit.
    if (event->spontaneous())
        return;
    putButtonsLastInTabOrder();
    FormShow();
}

// The buttons exist before the derived editor adds its fields, so they would come first in the
// tab order; Enter and Tab must run through the fields and reach Save last.
void TEditorWindowBase::putButtonsLastInTabOrder()
{
    QWidget *last = nullptr;
    // The focus chain is a ring, so the walk ends back at this window. From Save, Cancel, A, B it
    // leaves last at B, and the order becomes A, B, Save, Cancel.
    for (QWidget *widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (widget != m_saveButton && widget != m_cancelButton)
            last = widget;
    }
    if (!last)
        return;
    setTabOrder(last, m_saveButton);
    setTabOrder(m_saveButton, m_cancelButton);
}

void TEditorWindowBase::FormShow()
{
    m_context.globalClass.SetupFormActions(this);
}

void TEditorWindowBase::showValidationFailure(const ValidationResult &result)
{
    // A field nobody registered gives a null pointer here: the focus stays where it is and the
    // message still appears.
    if (QWidget *control = m_fields.value(result.field))
        control->setFocus();
    MessageDlgRtl(result.message, result.kind == ValidationResult::Kind::Warning ? mtWarning : mtError, mbOK);
}

void TEditorWindowBase::ActionSaveExecute()
{
    const ValidationResult result = validateInput();
    if (!result.ok()) {
        showValidationFailure(result);
        return;
    }
    try {
        save();
    } catch (const std::exception &) {
        // The engine rolled the write back; what the user typed stays for another try.
        Saved = false;
        m_context.exceptionHandler.ReportException(saveFailureMessage(), false);
        return;
    }
    Saved = true;
    accept();
}

void TEditorWindowBase::ActionCancelExecute()
{
    Saved = false;
    reject();
}
