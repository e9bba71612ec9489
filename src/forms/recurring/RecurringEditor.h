#pragma once

#include "core/recurring/RecurringRule.h"
#include "core/reference/PictureListTable.h"
#include "ui/EditorWindowBase.h"

#include <QList>

class AccountChooser;
class EntryEdit;
class GroupChooser;
class QCheckBox;
class QComboBox;
class QListWidget;
class QSpinBox;
class SolarDateEdit;

// The editor of one recurring transaction: the transaction it writes (type, payer, receiver,
// amount, description, group, tag, family member, judgement), checked as the transaction dialog
// checks it; its schedule (start, every N days/weeks/months/years, the day of the month, Fridays,
// an end date or a number of times); whether it is written without asking, and how many days
// ahead it shows as coming. Beside it, the next ten dates the schedule gives, as the engine will
// write them. In edit mode the caller sets the rule's key; for a new rule it may hand over a
// transaction to repeat (setTemplate). After a save ruleId() is the rule's key.
class RecurringEditor : public EditorWindowBase
{
    Q_OBJECT

public:
    static inline const QString Caption = QStringLiteral("تراکنش تکراری");
    static constexpr int PreviewCount = 10;

    explicit RecurringEditor(AppContext &context, QWidget *parent = nullptr);

    QString ruleId() const { return m_ruleId; }
    void setRuleId(const QString &id) { m_ruleId = id; }
    // A new rule that writes this transaction once a month, the first time a month after its
    // date (the transaction itself was the time before).
    void setTemplate(const TransactionInput &transaction) { m_template = transaction; }

    // The preview as shown: one date text a line.
    QStringList previewDates() const;

protected:
    void prepareToShow() override;
    ValidationResult validateInput() override;
    void save() override;
    QString saveFailureMessage() const override;

private:
    void buildTransactionBox();
    void buildScheduleBox();
    void fillPictureList(QComboBox *combo, const QList<PictureListRow> &rows);
    void showRule(const RecurringRule &rule);
    // The amount is in the paying account's unit (the receiving one's when nobody pays).
    void onSidesChanged();
    enum class DateReading
    {
        Completed, // a short year completed and written back, as a save reads it
        AsTyped,
    };
    RecurringRule readRule(DateReading reading);
    void updateControls();
    void updatePreview();

    QString m_ruleId;
    std::optional<TransactionInput> m_template;
    QList<PictureListRow> m_tags;
    QList<PictureListRow> m_families;

    QComboBox *m_typeBox;
    AccountChooser *m_payerBox;
    AccountChooser *m_receiverBox;
    EntryEdit *m_amountEdit;
    EntryEdit *m_titleEdit;
    GroupChooser *m_groupBox;
    QComboBox *m_tagBox;
    QComboBox *m_familyBox;
    QComboBox *m_judgementBox;
    SolarDateEdit *m_startEdit;
    QSpinBox *m_everyBox;
    QComboBox *m_unitBox;
    QComboBox *m_monthDayBox;
    QSpinBox *m_dayBox;
    QComboBox *m_fridayBox;
    QCheckBox *m_untilCheck;
    SolarDateEdit *m_untilEdit;
    QSpinBox *m_countBox;
    QCheckBox *m_automaticBox;
    QSpinBox *m_daysAheadBox;
    QListWidget *m_preview;
};
