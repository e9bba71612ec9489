/*
 * Edits one cheque book: its date, first leaf, quantity and last leaf. The boxes hold the working
 * state; numbers() reads the three numbers, a ChequeBooks function completes them, and
 * showNumbers() writes them back. This happens when a number box is left and again in
 * validateInput(). save() reads the boxes anew, so it relies on validateInput() having completed
 * them first. The account, the mode and, for an existing book, its id must be set before the
 * window is shown.
 */
#include "forms/cheques/ChequeBookEditor.h"

#include "calendar/SolarHijriCalendar.h"
#include "ui/AppContext.h"
#include "ui/EntryEdit.h"
#include "ui/SolarDateEdit.h"

#include <QFormLayout>
#include <QLabel>

#include <exception>

namespace {

const QString Caption = QStringLiteral("دسته چک‌ها");

EntryEdit *numberEdit(QWidget *parent, const QString &name, int maxDigits)
{
    auto *edit = new EntryEdit(parent);
    edit->setObjectName(name);
    edit->setOnlyDigits(true);
    edit->setMaxLength(maxDigits);
    return edit;
}

} // namespace

ChequeBookEditor::ChequeBookEditor(AppContext &context, QWidget *parent)
    : EditorWindowBase(context, parent), m_accountLabel(new QLabel(this)),
      m_dateEdit(new SolarDateEdit(this)),
      m_startEdit(numberEdit(this, QStringLiteral("edtStartNo"), ChequeBooks::NumberMaxDigits)),
      m_quantityEdit(numberEdit(this, QStringLiteral("edtQty"), ChequeBooks::QuantityMaxDigits)),
      m_endEdit(numberEdit(this, QStringLiteral("edtEndNo"), ChequeBooks::NumberMaxDigits))
{
    setObjectName(QStringLiteral("frmCheckBookAdv"));
    setWindowTitle(Caption);

    m_accountLabel->setObjectName(QStringLiteral("lblAccName"));
    QFont bold = m_accountLabel->font();
    bold.setBold(true);
    m_accountLabel->setFont(bold);
    m_accountLabel->setForegroundRole(QPalette::Highlight);
    m_dateEdit->setObjectName(QStringLiteral("edtCreateDate"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("حساب بانکی:"), m_accountLabel);
    form->addRow(QStringLiteral("تاریخ صدور:"), m_dateEdit);
    form->addRow(QStringLiteral("شماره اولین برگ:"), m_startEdit);
    form->addRow(QStringLiteral("تعداد:"), m_quantityEdit);
    form->addRow(QStringLiteral("شماره آخرین برگ:"), m_endEdit);
    bodyLayout()->addLayout(form);
    m_startEdit->setMinimumWidth(160);

    // A failed check names its field by one of these keys, as validateInput() does for the date,
    // so each box is registered under the key of its own value.
    registerField(ChequeBooks::CreateDateField, m_dateEdit);
    registerField(ChequeBooks::StartNoField, m_startEdit);
    registerField(ChequeBooks::QtyField, m_quantityEdit);
    registerField(ChequeBooks::EndNoField, m_endEdit);

    // Completion waits until a box is left, since a half-typed number would fill the others with
    // wrong values. Start and quantity share one handler; the last number has its own, because
    // there the user has given the end of the run.
    connect(m_startEdit, &EntryEdit::exited, this, &ChequeBookEditor::onStartOrQuantityLeft);
    connect(m_quantityEdit, &EntryEdit::exited, this, &ChequeBookEditor::onStartOrQuantityLeft);
    connect(m_endEdit, &EntryEdit::exited, this, &ChequeBookEditor::onEndLeft);
}

void ChequeBookEditor::setBankAccount(const QString &id, const QString &name)
{
    m_accountId = id;
    m_accountLabel->setText(name);
}

void ChequeBookEditor::prepareToShow()
{
    EditorWindowBase::prepareToShow();
    setModeCaption(Caption, QStringLiteral(" [ جدید ] "), QStringLiteral(" [ ویرایش ] "));
    // A new book skips this and keeps its boxes as they are. The stored numbers pass through
    // showNumbers(), so a long quantity or last number is not cut on loading.
    if (isEditMode()) {
        const ChequeBooks::BookRow book = ChequeBooks::book(m_context.db, m_bookId);
        m_dateEdit->setText(book.createDate);
        showNumbers({book.startNo, book.qty, book.endNo});
    }
    m_dateEdit->setFocus();
}

ChequeBooks::BookNumbers ChequeBookEditor::numbers() const
{
    return {m_startEdit->text(), m_quantityEdit->text(), m_endEdit->text()};
}

void ChequeBookEditor::showNumbers(const ChequeBooks::BookNumbers &numbers)
{
    m_startEdit->setText(numbers.startNo);
    // A quantity the user types has three digits; one computed from a longer run is shown whole.
    m_quantityEdit->setMaxLength(qMax<int>(ChequeBooks::QuantityMaxDigits, int(numbers.qty.size())));
    // The limit must be raised before the text is set, because a line edit cuts setText() to its
    // maximum length.
    m_quantityEdit->setText(numbers.qty);
    // A last number completed past ten digits is shown whole, so that the check on Save names the
    // number itself; the box would otherwise cut it into another, smaller number.
    m_endEdit->setMaxLength(qMax<int>(ChequeBooks::NumberMaxDigits, int(numbers.endNo.size())));
    // The limit is worked out anew on each call: an 11-digit number raises it to 11, and the next
    // one of ten digits or fewer brings it back to ten.
    m_endEdit->setText(numbers.endNo);
}

void ChequeBookEditor::onStartOrQuantityLeft()
{
    ChequeBooks::BookNumbers current = numbers();
    ChequeBooks::completeAfterStartOrQuantity(current);
    showNumbers(current);
}

void ChequeBookEditor::onEndLeft()
{
    ChequeBooks::BookNumbers current = numbers();
    ChequeBooks::completeAfterEnd(current);
    showNumbers(current);
}

ChequeBooks::BookInput ChequeBookEditor::readInput()
{
    ChequeBooks::BookInput input;
    const std::optional<QString> date = m_dateEdit->text();
    // Text that cannot be read as a date is passed on as typed, and m_dateError keeps the reason.
    // A readable date clears the reason left by an earlier attempt.
    input.createDate = date.value_or(m_dateEdit->edit()->text());
    m_dateError = date ? QString() : InvalidDateTextMessage;
    input.numbers = numbers();
    return input;
}

ValidationResult ChequeBookEditor::validateInput()
{
    // The numbers are completed first, even when the date is what stops the save.
    ChequeBooks::BookNumbers completed = numbers();
    ChequeBooks::complete(completed);
    showNumbers(completed);
    // Read after showNumbers(), so the input carries the completed numbers. The call also sets
    // m_dateError, which the next check needs.
    const ChequeBooks::BookInput input = readInput();
    // Only a date that was typed but cannot be read stops here; an empty one is left to
    // ChequeBooks::validate().
    if (!m_dateError.isEmpty() && !input.createDate.isEmpty())
        return ValidationResult::failure(ChequeBooks::CreateDateField, m_dateError);
    return ChequeBooks::validate(input);
}

void ChequeBookEditor::save()
{
    // Takes the boxes as validateInput() left them, with the numbers completed.
    const ChequeBooks::BookInput input = readInput();
    // If the insert throws, m_bookId keeps its old value, as the assignment is never reached.
    if (isEditMode())
        ChequeBooks::updateBook(m_context.db, m_bookId, m_accountId, input);
    else
        m_bookId = ChequeBooks::insertBook(m_context.db, m_accountId, input);
}

QString ChequeBookEditor::saveFailureMessage() const
{
    return QStringLiteral("خطا در ذخیره اطلاعات دسته چک");
}
