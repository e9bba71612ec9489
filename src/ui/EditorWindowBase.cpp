/*
 * Runs an editor dialog from its first showing to its close. The constructor builds a frame around
 * an empty body for the derived editor to fill, and a show requested by the program then sets the
 * tab order and calls prepareToShow(). The two actions lead to onSave() and onCancel(), which
 * settle m_saved before closing the dialog. Failed checks and refused writes share one path, which
 * finds the control to focus by the name given to registerField().
 */
#include "ui/EditorWindowBase.h"

#include "core/WriteRefused.h"
#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/ErrorReporter.h"
#include "ui/MessageDlgRtl.h"
#include "ui/TitleBarWidth.h"
#include "ui/UndoNotice.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <exception>

EditorWindowBase::EditorWindowBase(AppContext &context, QWidget *parent)
    : QDialog(parent), m_actionSave(addStandardAction(this, QStringLiteral("ActionSave"))),
      m_actionCancel(addStandardAction(this, QStringLiteral("ActionCancel"))), m_context(context),
      m_body(new QVBoxLayout), m_titleSpace(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed)),
      m_saveButton(addActionButton(this, QStringLiteral("btnSave"), m_actionSave)),
      m_cancelButton(addActionButton(this, QStringLiteral("btnCancel"), m_actionCancel))
{
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_body);
    layout->addLayout(buttons);
    layout->addSpacerItem(m_titleSpace);
    // A fixed dialog border: the window keeps the size its controls need.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_actionSave, &QAction::triggered, this, &EditorWindowBase::onSave);
    connect(m_actionCancel, &QAction::triggered, this, &EditorWindowBase::onCancel);
}

void EditorWindowBase::registerField(const QString &field, QWidget *control)
{
    // A name registered twice keeps only the later control.
    m_fields.insert(field, control);
}

void EditorWindowBase::setModeCaption(const QString &caption, const QString &newSuffix,
                                      const QString &editSuffix)
{
    // The mode is read at this moment, so setEditMode() has to come first; switching the mode
    // later leaves the caption as it was.
    setWindowTitle(caption + (m_editMode ? editSuffix : newSuffix));
}

void EditorWindowBase::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowTitleChange && event->type() != QEvent::FontChange)
        return;
    m_titleSpace->changeSize(titleBarWidth(this), 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // A spacer already in a layout takes its new size only once the layout is invalidated.
    layout()->invalidate();
}

void EditorWindowBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example on restoring a minimized window;
    // preparing again then would disturb an editor already in use.
    if (event->spontaneous())
        return;
    putButtonsLastInTabOrder();
    prepareToShow();
}

// The buttons exist before the derived editor adds its fields, so they would come first in the
// tab order; Enter and Tab must run through the fields and reach Save last.
void EditorWindowBase::putButtonsLastInTabOrder()
{
    QWidget *last = nullptr;
    // The focus chain is a ring, so the walk ends on coming back to the dialog. With the chain
    // Save, Cancel, name, code, last ends as code and the order becomes name, code, Save, Cancel.
    for (QWidget *widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (widget != m_saveButton && widget != m_cancelButton)
            last = widget;
    }
    if (!last)
        return;
    setTabOrder(last, m_saveButton);
    setTabOrder(m_saveButton, m_cancelButton);
}

void EditorWindowBase::prepareToShow()
{
    m_context.services.setupFormActions(this);
}

void EditorWindowBase::showValidationFailure(const ValidationResult &result)
{
    // A result whose field is empty or unregistered yields null here: the message still appears,
    // and the focus stays put.
    if (QWidget *control = m_fields.value(result.field))
        control->setFocus();
    MessageDlgRtl(result.message,
                  result.kind == ValidationResult::Kind::Warning ? MsgKind::Warning : MsgKind::Error,
                  MsgButton::Ok);
}

void EditorWindowBase::onSave()
{
    const ValidationResult result = validateInput();
    if (!result.ok()) {
        showValidationFailure(result);
        return;
    }
    const QString question = saveConfirmation();
    if (!question.isEmpty()) {
        const bool warning = saveConfirmationKind() == SaveConfirmationKind::LossWarning;
        // Any answer but Yes leaves the editor open with nothing written.
        if (MessageDlgRtl(question, warning ? MsgKind::Warning : MsgKind::Confirmation,
                          MsgButton::Yes | MsgButton::No, 0,
                          warning ? std::optional(MsgButton::No) : std::nullopt) != MsgResult::Yes)
            return;
    }
    // In every failure the engine rolled the write back; what the user typed stays for another try.
    m_saved = false;
    try {
        save();
    } catch (const WriteRefused &refused) {
        showValidationFailure(ValidationResult::failure(refused.field(), refused.message()));
        return;
    } catch (const std::exception &) {
        // Has to be called inside this catch block, because reportException() picks up the
        // exception through std::current_exception().
        m_context.errorReporter.reportException(saveFailureMessage(),
                                                m_failureReport == SaveFailureReport::WithEngineMessage);
        return;
    }
    // Set before accept(), so that the flag is already right when exec() returns to the caller.
    m_saved = true;
    UndoNotice::tellWritten();
    accept();
}

QString EditorWindowBase::saveConfirmation() const
{
    return {};
}

EditorWindowBase::SaveConfirmationKind EditorWindowBase::saveConfirmationKind() const
{
    return SaveConfirmationKind::Question;
}

void EditorWindowBase::onCancel()
{
    m_saved = false;
    reject();
}
