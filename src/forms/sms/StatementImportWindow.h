#pragma once

#include "core/reference/PictureListTable.h"
#include "core/sms/SmsImport.h"
#include "core/statements/StatementImport.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class AccountChooser;
class GroupChooser;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class RowView;
class SmsDraftGrid;
struct AppContext;

// "ورود صورت‌حساب بانک": the user chooses an account and a statement file (CSV, TSV, Excel,
// QIF, OFX), sees the first rows as they are read and says, where the file's header did not, which
// column holds what; the encoding, the sheet, the QIF account and rials or tomans can be changed,
// and each change reads the file again at once. The rows become drafts in the grid of the text
// messages, with the same duplicate marks and balance check; a guessed group is shown, never
// saved unseen; each draft can be given a tag and a family member, and the ticked drafts are
// saved in one transaction, the columns with them for the next file of that layout.
class StatementImportWindow : public QDialog
{
    Q_OBJECT

public:
    static inline const QString Caption = QStringLiteral("ورود صورت‌حساب بانک");
    static inline const QString NoAccountMessage = QStringLiteral("ابتدا حساب را انتخاب کنید.");
    static inline const QString NothingTickedMessage =
        QStringLiteral("هیچ ردیفی برای ذخیره علامت نخورده است.");
    static inline const QString SaveFailureMessage =
        QStringLiteral("تراکنش‌های صورت‌حساب ذخیره نشد.");

    explicit StatementImportWindow(AppContext &context, QWidget *parent = nullptr);

    QString accountId() const;
    void setAccountId(const QString &accountId);
    // Reads the file at path (the file box and its button end here).
    void openFile(const QString &path);

    bool saved() const { return !m_savedIds.isEmpty(); }
    QStringList savedIds() const { return m_savedIds; }
    QString savedFrom() const { return m_savedFrom; }
    QString savedTo() const { return m_savedTo; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildFileBox();
    QWidget *buildMappingBox();
    void onAccountChosen();
    void chooseFile();
    // The file read again with the window's choices; withColumns: the mapping boxes' columns too.
    void readFile(bool withColumns);
    void showMapping();
    void showPreview();
    void showDrafts();
    void recheckBalances();
    // After an undo or a redo: the rows matched against the ledger again, keeping the titles and
    // groups given to them while the same rows are read.
    void matchAgain();
    void showCurrentChoice();
    void onTickChanged(int row, bool ticked);
    void onTitleEdited(const QString &title);
    void onGroupChosen();
    void onTagChosen(int index);
    void onFamilyChosen(int index);
    void showChoiceInGrid(int row);
    void onSave();
    int currentDraft() const;

    AppContext &m_context;
    QString m_path;
    QByteArray m_bytes;
    StatementImport::Batch m_batch;
    bool m_filling = false;

    QList<SmsImport::Choice> m_choices;
    QList<bool> m_ticked;
    QStringList m_groupTexts;
    QList<PictureListRow> m_tags;
    QList<PictureListRow> m_families;

    QStringList m_savedIds;
    QString m_savedFrom;
    QString m_savedTo;

    AccountChooser *m_accountChooser;
    QLineEdit *m_fileEdit;
    QLabel *m_formatLabel;
    QComboBox *m_encodingBox;
    QComboBox *m_sheetBox;
    QComboBox *m_sourceAccountBox;
    QCheckBox *m_tomansBox;
    QList<QComboBox *> m_columnBoxes; // date, desc, amount, debit, credit, balance, ref
    QTableWidget *m_preview;
    SmsDraftGrid *m_grid;
    QLabel *m_summaryLabel;
    QTabWidget *m_resultTabs;
    RowView *m_skippedView;
    QLineEdit *m_titleEdit;
    GroupChooser *m_groupChooser;
    QComboBox *m_tagBox;
    QComboBox *m_familyBox;
    QAction *m_actionSave;
    QAction *m_actionClose;
};
