#pragma once

#include "core/reference/PictureListTable.h"
#include "core/sms/SmsImport.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class AccountChooser;
class GroupChooser;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class RowView;
class SmsDraftGrid;
struct AppContext;

// "ورود پیامک های بانک": the user chooses a bank account, pastes its text messages and reads
// them into drafts of transactions, sees each message's balance against the program's (the
// first difference is where the ledger and the bank part ways) and the messages skipped with
// their reason, gives the drafts a title, group, tag and family member, and saves the ticked
// ones in one transaction. A draft that a stored transaction already stands for is marked and
// unticked. After a save the caller reads the account and the range the new rows fall in.
class SmsImportWindow : public QDialog
{
    Q_OBJECT

public:
    static inline const QString Caption = QStringLiteral("ورود پیامک‌های بانک");
    static inline const QString NoAccountMessage = QStringLiteral("ابتدا حساب بانک را انتخاب کنید.");
    static inline const QString NothingTickedMessage =
        QStringLiteral("هیچ پیامکی برای ذخیره علامت نخورده است.");
    static inline const QString SaveFailureMessage =
        QStringLiteral("تراکنش‌های پیامک‌ها ذخیره نشد.");
    static inline const QString DiscardEditsQuestion = QStringLiteral(
        "تغییرات پیش‌نویس‌ها ذخیره نشده است؛ پنجره بدون ذخیره بسته شود؟");

    explicit SmsImportWindow(AppContext &context, QWidget *parent = nullptr);

    // The bank account whose messages are read; the caller may preset it before exec() (an id
    // that names no bank account leaves none chosen).
    QString accountId() const;
    void setAccountId(const QString &accountId);

    // After a save: the transactions written and the first and last of their dates.
    bool saved() const { return !m_savedIds.isEmpty(); }
    QStringList savedIds() const { return m_savedIds; }
    QString savedFrom() const { return m_savedFrom; }
    QString savedTo() const { return m_savedTo; }

    QAction *actionSave() const { return m_actionSave; }
    QAction *actionClose() const { return m_actionClose; }

private:
    QAction *m_actionSave = nullptr;
    QAction *m_actionClose = nullptr;

    // Esc, "بستن" and the close box all end here: with drafts the user has worked on, the
    // window asks before that work is thrown away.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildChoiceBox();
    void onAccountChosen();
    void readMessages();
    void recheckBalances();
    // After an undo or a redo: the rows matched against the ledger again, keeping the titles and
    // groups given to them while the same rows are read.
    void matchAgain();
    void showCurrentChoice();
    void showChoiceInGrid(int row);
    void onTickChanged(int row, bool ticked);
    void onTitleEdited(const QString &title);
    void onGroupChosen();
    void onTagChosen(int index);
    void onFamilyChosen(int index);
    void onSave();
    int currentDraft() const;
    void markEdited(int row);

    AppContext &m_context;

    // The drafts in date order with what belongs to each.
    QList<SmsImport::Choice> m_choices;
    QList<bool> m_ticked;
    QStringList m_matched;
    QStringList m_groupTexts;
    // A tick, title, group, tag or family member changed since the messages were read.
    bool m_draftsEdited = false;

    QList<PictureListRow> m_tags;
    QList<PictureListRow> m_families;

    QStringList m_savedIds;
    QString m_savedFrom;
    QString m_savedTo;

    AccountChooser *m_accountChooser;
    // The account last taken, put back when the user picks one that takes no messages.
    QString m_takenAccountId;
    QString m_takenAccountName;
    QPlainTextEdit *m_messagesEdit;
    QPushButton *m_readButton;
    SmsDraftGrid *m_grid;
    QLabel *m_summaryLabel;
    QLineEdit *m_titleEdit;
    GroupChooser *m_groupChooser;
    QComboBox *m_tagBox;
    QComboBox *m_familyBox;
    QTabWidget *m_resultTabs;
    RowView *m_skippedView;
};
