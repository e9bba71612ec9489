#pragma once

#include "ui/EditorWindowBase.h"

class EntryEdit;
class QLabel;
class SolarDateEdit;

// The editor of one unpaid instalment: its due date and amount, saved after a question. The
// caller names the instalment with setInstalment().
class InstalmentEditor : public EditorWindowBase
{
    Q_OBJECT

public:
    explicit InstalmentEditor(AppContext &context, QWidget *parent = nullptr);

    void setInstalment(const QString &loanId, int termNo);

protected:
    void prepareToShow() override;
    ValidationResult validateInput() override;
    QString saveConfirmation() const override;
    void save() override;
    QString saveFailureMessage() const override;

private:
    QString dueDate() const;

    QString m_loanId;
    int m_termNo = 0;

    QLabel *m_termNoLabel;
    SolarDateEdit *m_dueDateEdit;
    EntryEdit *m_termValueEdit;
};
