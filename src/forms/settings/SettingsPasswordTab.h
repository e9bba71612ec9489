#pragma once

#include "core/ValidationResult.h"
#include "core/security/UserPrivate.h"

#include <QWidget>

class EntryEdit;
class QCheckBox;
class QLabel;
struct AppContext;

// The security tab of the settings window (TabSheet3 "امنيتي"): turns the start-up password on,
// changes it and turns it off. Turning it off needs the current password first (the password
// question); the boxes are enabled only while the password is asked for, and the current
// password's box only when one is stored. The stored password is never put into a box.
class SettingsPasswordTab : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsPasswordTab(AppContext &context, QWidget *parent = nullptr);

    // Reads the stored state from UserPrivate, sets the check box and empties the boxes.
    void loadState();

    // What save() did.
    enum class SaveOutcome
    {
        Saved,   // written (or nothing to change)
        Invalid, // a check failed: validationFailure() says which and why; nothing written
        Failed,  // the database refused: reported through the exception handler
    };
    SaveOutcome save();
    ValidationResult validationFailure() const { return m_failure; }

    // The box a failed check names.
    QWidget *field(const QString &name) const;

private:
    void onCheckToggled(bool checked);
    void enableBoxes();
    bool boxesEmpty() const;
    void write();

    AppContext &m_context;
    QCheckBox *m_checkBox;
    QLabel *m_currentLabel;
    QLabel *m_newLabel;
    QLabel *m_repeatLabel;
    EntryEdit *m_currentEdit;
    EntryEdit *m_newEdit;
    EntryEdit *m_repeatEdit;
    UserPrivate::PasswordState m_state;
    ValidationResult m_failure;
    bool m_loading = false;
};
