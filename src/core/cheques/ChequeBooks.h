#pragma once

#include "core/ValidationResult.h"

#include <QList>
#include <QString>

class Database;

// Cheque books (table CheckBooks): the numbered runs of leaves the bank issued for one of the
// user's bank accounts. A book keeps EndNo = StartNo + Qty - 1 and EndNo >= StartNo, its numbers
// stored as plain decimal text without leading zeros. The cheque editor refuses a number that no
// book of the cheque's account covers (coversNumber).
namespace ChequeBooks {

// Book numbers have up to ten digits; a typed quantity up to three (a computed one may be longer,
// as the run from 100 to 1500 has 1401 leaves).
inline constexpr int NumberMaxDigits = 10;
inline constexpr int QuantityMaxDigits = 3;

// Input field names a validation failure can name.
inline const QString CreateDateField = QStringLiteral("CreateDate");
inline const QString StartNoField = QStringLiteral("StartNo");
inline const QString QtyField = QStringLiteral("Qty");
inline const QString EndNoField = QStringLiteral("EndNo");

inline const QString CreateDateMissingMessage =
    QStringLiteral("تاریخ صدور دسته چک نمی‌تواند خالی باشد");
inline const QString StartNoMissingMessage =
    QStringLiteral("اولین شماره دسته چک نمی‌تواند خالی باشد");
inline const QString EndNoMissingMessage =
    QStringLiteral("آخرین شماره دسته چک نمی‌تواند خالی باشد");
inline const QString EndBeforeStartMessage = QStringLiteral(
    "آخرین شماره دسته چک نمی‌تواند از شماره اول آن کوچکتر باشد");
// The editor's boxes take digits only and never produce these; they guard the writer.
inline const QString NumberNotDigitsMessage = QStringLiteral(
    "شماره‌های دسته چک باید عدد صحیح حداکثر 10 رقمی باشند");
// The first number and the quantity give a last leaf of more digits than a book number has
// ("9999999990" and 25 leaves end at "10000000014"): named, where cutting it would silently give
// another number.
QString endTooLongMessage(const QString &endNo);
inline const QString DuplicateBookMessage = QStringLiteral(
    "این دسته چک با همین شماره‌ها قبلاً برای این حساب ثبت شده است");
inline const QString QuantityMismatchMessage = QStringLiteral(
    "تعداد برگ‌های دسته چک با شماره اولین و آخرین برگ آن نمی‌خواند");

struct BookRow
{
    QString id;
    QString accId;
    QString createDate;
    QString startNo;
    QString qty;
    QString endNo;
};

// The three number boxes of the editor as texts; empty means not filled.
struct BookNumbers
{
    QString startNo;
    QString qty;
    QString endNo;
};

struct BookInput
{
    QString createDate;
    BookNumbers numbers;
};

// Leaving the first number or the quantity: with both filled, last = first + quantity - 1.
void completeAfterStartOrQuantity(BookNumbers &numbers);
// Leaving the last number: with the last number and the quantity filled, first = last -
// quantity + 1 (not below zero); then, with the last and the first filled and the last not
// before the first, quantity = last - first + 1.
void completeAfterEnd(BookNumbers &numbers);
// The completion on Save: the rules of the first number, the quantity and the last number, in
// that order.
void complete(BookNumbers &numbers);

// The editor's checks in its order (the issue date, then the first number, the last number and
// their order), then what guards the writer: a valid date, numbers of digits within their
// lengths (a completed last number too long for its box is named with endTooLongMessage, on the
// quantity), and a quantity that matches the two numbers. The first failure names its field.
ValidationResult validate(const BookInput &input);
// validate(), then the refusal of a book of the account with the same first and last numbers
// as another of its books (exceptBookId, the book being edited, does not count).
ValidationResult validate(Database &db, const QString &accountId, const BookInput &input,
                          const QString &exceptBookId);

// The books of the account in key order (a new book is the last). Throws DbError.
QList<BookRow> listBooks(Database &db, const QString &accountId);
// One book; ID stays empty when there is none with that key.
BookRow book(Database &db, const QString &bookId);

// Writers: one database transaction each; input the validate() with the database refuses throws WriteRefused,
// a failed statement DbError, and nothing is written. The numbers are stored without leading zeros.
// insertBook returns the new ID.
QString insertBook(Database &db, const QString &accountId, const BookInput &input);
// Rewrites the book with that ID of that account; a book no longer there throws DbError.
void updateBook(Database &db, const QString &bookId, const QString &accountId, const BookInput &input);
// Cheques written on the book keep their numbers; new cheques with those numbers are refused.
void deleteBook(Database &db, const QString &bookId);

// Whether some book of the account runs from at most the number to at least it, compared as
// whole numbers. A number that is not digits lies in no book.
bool coversNumber(Database &db, const QString &accountId, const QString &chequeNo);

} // namespace ChequeBooks
