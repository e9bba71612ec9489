#pragma once

#include "core/cheques/ChequeBooks.h"
#include "ui/EditorWindowBase.h"

class EntryEdit;
class QLabel;
class SolarDateEdit;

// The editor of one cheque book of a bank account: issue date, first leaf, number of leaves and
// last leaf, each number completed from the other two as the user leaves its box. The caller sets
// the account (setBankAccount) and, to edit, the book (setBookId); after saving a new book
// bookId() is its key.
class ChequeBookEditor : public EditorWindowBase
{
    Q_OBJECT

public:
    explicit ChequeBookEditor(AppContext &context, QWidget *parent = nullptr);

    void setBankAccount(const QString &id, const QString &name);
    QString bookId() const { return m_bookId; }
    void setBookId(const QString &id) { m_bookId = id; }

protected:
    void prepareToShow() override;
    ValidationResult validateInput() override;
    void save() override;
    QString saveFailureMessage() const override;

private:
    ChequeBooks::BookNumbers numbers() const;
    void showNumbers(const ChequeBooks::BookNumbers &numbers);
    ChequeBooks::BookInput readInput();
    void onStartOrQuantityLeft();
    void onEndLeft();

    QString m_accountId;
    QString m_bookId;
    // Why the date box could not be read, for the check of the date in its turn.
    QString m_dateError;

    QLabel *m_accountLabel;
    SolarDateEdit *m_dateEdit;
    EntryEdit *m_startEdit;
    EntryEdit *m_quantityEdit;
    EntryEdit *m_endEdit;
};
