/*
 * Completes, checks and stores the cheque books of an account, a book being a run of leaves from a
 * first to a last number. The complete functions fill the missing one of first number, quantity
 * and last number from the other two, without touching the database. The writers open a
 * transaction, run the validation inside it, and only then convert the input with storedValues()
 * and write. Numbers are kept as text but compared and calculated as qint64 through LeafNumber.
 */
#include "core/cheques/ChequeBooks.h"

#include "core/StepName.h"
#include "core/WriteChecks.h"
#include "core/cheques/LeafNumber.h"
#include "db/DataHelpers.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QSqlQuery>

#include <optional>

namespace ChequeBooks {

namespace {

// A filled box that holds a number the arithmetic can use; nothing for an empty box or a text
// that is not one.
std::optional<qint64> filled(const QString &text)
{
    return LeafNumber::value(text);
}

BookRow readRow(const QSqlQuery &query)
{
    return {sqlValueText(query.value(0)), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString(),    query.value(4).toString(), query.value(5).toString()};
}

// readRow() takes the columns by position, so this order and its indexes must change together.
const QString SelectColumns =
    QStringLiteral("SELECT ID, AccId, CreateDate, StartNo, Qty, EndNo FROM CheckBooks ");

// A number box of the writer: digits, at most maxDigits of them once leading zeros are gone.
bool isStorableNumber(const QString &text, int maxDigits)
{
    const std::optional<qint64> number = LeafNumber::value(text);
    return number && LeafNumber::text(*number).size() <= maxDigits;
}

QVariantList storedValues(const BookInput &input)
{
    // Dereferences without a test: the input must already have passed validate(), which makes sure
    // that all three texts are numbers. Callers rely on the order date, first number, quantity,
    // last number.
    const auto plain = [](const QString &text) { return LeafNumber::text(*LeafNumber::value(text)); };
    return {input.createDate, plain(input.numbers.startNo), plain(input.numbers.qty),
            plain(input.numbers.endNo)};
}

// The leaves of a book as its step's name shows them: "1001 تا 1050".
QString numbersText(const QString &startNo, const QString &endNo)
{
    // A text that is no number is shown as it is, because the writers build the step's name before
    // they validate the input.
    const auto plain = [](const QString &text) {
        const std::optional<qint64> number = LeafNumber::value(text);
        return number ? LeafNumber::text(*number) : text;
    };
    return plain(startNo) + QStringLiteral(" تا ") + plain(endNo);
}

} // namespace

QString endTooLongMessage(const QString &endNo)
{
    return QStringLiteral("با این شماره اولین برگ و این تعداد، شماره آخرین برگ ") + endNo +
           QStringLiteral(" می‌شود که بیش از ") + QString::number(NumberMaxDigits) +
           QStringLiteral(
               " رقم است؛ شماره اولین برگ یا تعداد برگ‌ها را اصلاح کنید");
}

void completeAfterStartOrQuantity(BookNumbers &numbers)
{
    const std::optional<qint64> start = filled(numbers.startNo);
    const std::optional<qint64> qty = filled(numbers.qty);
    // Both ends count, hence the minus one: first leaf 1001 and 50 leaves give 1050. A last number
    // already there is overwritten.
    if (start && qty)
        numbers.endNo = LeafNumber::text(*start + *qty - 1);
}

void completeAfterEnd(BookNumbers &numbers)
{
    const std::optional<qint64> end = filled(numbers.endNo);
    const std::optional<qint64> qty = filled(numbers.qty);
    // A quantity larger than the last number would put the first leaf below zero: the first
    // number then stays as the user left it.
    if (end && qty && *end - *qty + 1 >= 0)
        numbers.startNo = LeafNumber::text(*end - *qty + 1);
    // Read again, because the step above may have just changed it. With last number 30 and
    // quantity 50 the first would be -19, so a typed 10 stays and the quantity becomes 21.
    const std::optional<qint64> start = filled(numbers.startNo);
    // A last number before the first gives no quantity: the check on Save names the fault.
    if (end && start && *end >= *start)
        numbers.qty = LeafNumber::text(*end - *start + 1);
}

void complete(BookNumbers &numbers)
{
    // When first number and quantity are both filled they win over a typed last number: 1001 and
    // 50 turn 2000 into 1050. With the quantity empty these two calls change nothing, and
    // completeAfterEnd() gets 50 from 1001 and 1050.
    completeAfterStartOrQuantity(numbers); // leaving the first number
    completeAfterStartOrQuantity(numbers); // leaving the quantity
    completeAfterEnd(numbers);
}

ValidationResult validate(const BookInput &input)
{
    const BookNumbers &numbers = input.numbers;
    if (input.createDate.isEmpty())
        return ValidationResult::failure(CreateDateField, CreateDateMissingMessage);
    if (const ValidationResult date = WriteChecks::checkDate(input.createDate, CreateDateField); !date.ok())
        return date;
    if (numbers.startNo.isEmpty())
        return ValidationResult::failure(StartNoField, StartNoMissingMessage);
    if (numbers.endNo.isEmpty())
        return ValidationResult::failure(EndNoField, EndNoMissingMessage);
    if (!isStorableNumber(numbers.startNo, NumberMaxDigits))
        return ValidationResult::failure(StartNoField, NumberNotDigitsMessage);
    if (!isStorableNumber(numbers.endNo, NumberMaxDigits)) {
        const std::optional<qint64> start = LeafNumber::value(numbers.startNo);
        const std::optional<qint64> qty = LeafNumber::value(numbers.qty);
        const std::optional<qint64> end = LeafNumber::value(numbers.endNo);
        // A last number that is too long but follows from the other two was calculated, not
        // mistyped, so the message goes to the quantity. Were the limit three digits, 990 with 20
        // leaves would give 1009 and end here.
        if (start && qty && end && *end == *start + *qty - 1)
            return ValidationResult::failure(QtyField, endTooLongMessage(numbers.endNo));
        return ValidationResult::failure(EndNoField, NumberNotDigitsMessage);
    }
    // Both hold a value here, since isStorableNumber() has accepted them.
    const qint64 start = *LeafNumber::value(numbers.startNo);
    const qint64 end = *LeafNumber::value(numbers.endNo);
    if (end < start)
        return ValidationResult::failure(EndNoField, EndBeforeStartMessage);
    // An empty quantity has no check of its own and is reported as a mismatch. As the last number
    // is not below the first, a quantity of zero or less fails here too.
    const std::optional<qint64> qty = LeafNumber::value(numbers.qty);
    if (!qty || *qty != end - start + 1)
        return ValidationResult::failure(QtyField, QuantityMismatchMessage);
    return ValidationResult::success();
}

ValidationResult validate(Database &db, const QString &accountId, const BookInput &input,
                          const QString &exceptBookId)
{
    // Must come first, because storedValues() below needs three valid numbers.
    if (const ValidationResult own = validate(input); !own.ok())
        return own;
    const QVariantList values = storedValues(input);
    // A duplicate has the same first and last number in the same account. IS NOT also compares
    // with NULL, so a NULL id excludes no book, whereas <> would then match no row at all.
    QSqlQuery same =
        db.exec(QStringLiteral("SELECT 1 FROM CheckBooks WHERE AccId = ? AND StartNo = ? AND EndNo = ? "
                               "AND ID IS NOT ?"),
                {sqlId(accountId), values.at(1), values.at(3), sqlId(exceptBookId)});
    if (same.next())
        return ValidationResult::failure(StartNoField, DuplicateBookMessage);
    return ValidationResult::success();
}

QList<BookRow> listBooks(Database &db, const QString &accountId)
{
    QSqlQuery query =
        db.exec(SelectColumns + QStringLiteral("WHERE AccId = ? ORDER BY ID"), {sqlId(accountId)});
    QList<BookRow> rows;
    while (query.next())
        rows << readRow(query);
    return rows;
}

BookRow book(Database &db, const QString &bookId)
{
    QSqlQuery query = db.exec(SelectColumns + QStringLiteral("WHERE ID = ?"), {sqlId(bookId)});
    // An id that is not found gives a default BookRow, not an error.
    return query.next() ? readRow(query) : BookRow{};
}

QString insertBook(Database &db, const QString &accountId, const BookInput &input)
{
    DbTransaction transaction(db, stepName(QStringLiteral("افزودن دسته‌چک"),
                                           numbersText(input.numbers.startNo, input.numbers.endNo)));
    WriteChecks::enforce(validate(db, accountId, input, QString()));
    QVariantList values = storedValues(input);
    // The account goes in front to match the column order of the INSERT.
    values.prepend(sqlId(accountId));
    db.exec(QStringLiteral(
                "INSERT INTO CheckBooks (AccId, CreateDate, StartNo, Qty, EndNo) VALUES (?, ?, ?, ?, ?)"),
            values);
    // Read inside the transaction, so the key is the one the insert just took.
    const QString id = selectScalar(db, QStringLiteral("CheckBooks"), QStringLiteral("Max(ID)"));
    transaction.commit();
    return id;
}

void updateBook(Database &db, const QString &bookId, const QString &accountId, const BookInput &input)
{
    DbTransaction transaction(db, stepName(QStringLiteral("ویرایش دسته‌چک"),
                                           numbersText(input.numbers.startNo, input.numbers.endNo)));
    WriteChecks::enforce(validate(db, accountId, input, bookId));
    QVariantList values = storedValues(input);
    // The two ids come last, for the placeholders of the WHERE clause.
    values << sqlId(bookId) << sqlId(accountId);
    QSqlQuery query =
        db.exec(QStringLiteral("UPDATE CheckBooks SET CreateDate = ?, StartNo = ?, Qty = ?, EndNo = ? "
                               "WHERE ID = ? AND AccId = ?"),
                values);
    // SQLite counts a matched row even if its values stay the same, so zero means that no book has
    // this id in this account. The throw comes before the commit.
    if (query.numRowsAffected() == 0)
        throw DbError(
            QStringLiteral("این دسته چک دیگر وجود ندارد و ذخیره نشد؛ شاید در این فاصله حذف شده است."),
            QStringLiteral("update cheque book ") + bookId);
    transaction.commit();
}

void deleteBook(Database &db, const QString &bookId)
{
    // Read before the delete, since the step's name shows the book's numbers. If the book is
    // already gone, the DELETE matches nothing and the step is still committed.
    const BookRow stored = book(db, bookId);
    DbTransaction transaction(
        db, stepName(QStringLiteral("حذف دسته‌چک"), numbersText(stored.startNo, stored.endNo)));
    db.exec(QStringLiteral("DELETE FROM CheckBooks WHERE ID = ?"), {sqlId(bookId)});
    transaction.commit();
}

bool coversNumber(Database &db, const QString &accountId, const QString &chequeNo)
{
    const std::optional<qint64> number = LeafNumber::value(chequeNo);
    if (!number)
        return false;
    // Stored numbers are compared as numbers; a stored text that is no number covers nothing.
    for (const BookRow &row : listBooks(db, accountId)) {
        const std::optional<qint64> start = LeafNumber::value(row.startNo);
        const std::optional<qint64> end = LeafNumber::value(row.endNo);
        // Both ends belong to the book: 1001 to 1050 covers 1050 but not 1051.
        if (start && end && *start <= *number && *number <= *end)
            return true;
    }
    return false;
}

} // namespace ChequeBooks
