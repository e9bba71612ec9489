/*
 * Lists the cheque books of the account picked above the grid and runs their editing and deletion.
 * A changed account reopens the list, and loadRows() then reads the books of the new one. The
 * account chooser is the shared state: it decides the rows, whether a book can be added, and which
 * account the editor works on.
 */
#include "forms/cheques/ChequeBooksWindow.h"

#include "core/cheques/ChequeBooks.h"
#include "forms/cheques/BankAccountFrame.h"
#include "forms/cheques/ChequeBookEditor.h"
#include "forms/cheques/ChequeCaptions.h"
#include "ui/AccountChooser.h"
#include "ui/AppContext.h"
#include "ui/RowView.h"
#include <QGroupBox>

#include <QVBoxLayout>

ChequeBooksWindow::ChequeBooksWindow(AppContext &context, QWidget *parent)
    : ListWindowBase(context, parent),
      m_accountBox(new AccountChooser(context, QStringLiteral("btnAccounts"), QString(), this))
{
    setObjectName(QStringLiteral("frmCheckBooks"));
    setWindowTitle(QStringLiteral("دسته چک‌ها"));
    view()->setObjectName(QStringLiteral("DBGridEh1"));
    setListCaption(QStringLiteral("  دسته چک‌ها  "));
    // The order matches the cells built in loadRows(): date, first leaf, quantity, last leaf. A
    // column moved here has to move there too.
    setColumns({{QStringLiteral("تاریخ صدور"), ChequeCaptions::DateColumnWidth},
                {QStringLiteral("شماره اولین برگ"), 119},
                {QStringLiteral("تعداد"), 44},
                {QStringLiteral("شماره آخرین برگ"), 120}});
    // The account comes first, above the books.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, bankAccountFrame(m_accountBox, this));
    connect(m_accountBox, &AccountChooser::choiceChanged, this, &ChequeBooksWindow::onAccountChosen);
    // Called once the chooser exists, since canAddNew() reads it; with no account picked, that
    // answer is false.
    refreshActions();
    resize(440, 380);
}

bool ChequeBooksWindow::canAddNew() const
{
    return !m_accountBox->accountId().isEmpty();
}

void ChequeBooksWindow::onAccountChosen()
{
    reopen();
}

QList<ListRow> ChequeBooksWindow::loadRows()
{
    QList<ListRow> rows;
    // Without an account there is nothing to query, and the list is simply empty.
    if (m_accountBox->accountId().isEmpty())
        return rows;
    for (const ChequeBooks::BookRow &book : ChequeBooks::listBooks(m_context.db, m_accountBox->accountId()))
        rows << ListRow{
            book.id, {}, {{book.createDate, {}}, {book.startNo, {}}, {book.qty, {}}, {book.endNo, {}}}};
    return rows;
}

ListWindowBase::EditorOutcome ChequeBooksWindow::runEditor(bool isEdit)
{
    // Everything the editor needs is set before exec(), because it loads the book while preparing
    // to show. The account is passed for an edit as well, since saving an existing book writes
    // with the account id too.
    ChequeBookEditor editor(m_context, this);
    editor.setEditMode(isEdit);
    editor.setBankAccount(m_accountBox->accountId(), m_accountBox->accountName());
    if (isEdit)
        editor.setBookId(view()->currentKey());
    editor.exec();
    // A new book is the last row; an edited one is found again by its key.
    return {editor.saved(), isEdit ? editor.bookId() : QString()};
}

ListWindowBase::DeletePlan ChequeBooksWindow::planDelete(const ListRow &row)
{
    Database &db = m_context.db;
    // The key is copied and the database taken by reference, so the deletion does not depend on
    // the row still existing when it runs. The database must outlive the plan.
    const QString bookId = row.key;
    // Cheques already written on the book keep their numbers.
    return {QStringLiteral("آیا مایل به حذف رکورد جاری هستید؟"),
            [&db, bookId] {
                ChequeBooks::deleteBook(db, bookId);
                return QString();
            },
            QStringLiteral("بروز خطا در حذف اطلاعات"),
            {}};
}
