/*
 * Lets libofx parse the bytes and gathers the transactions it reports as statement entries. The
 * bytes are checked, written to a temporary file and handed over by path; libofx then calls back
 * once per transaction while it works, and the callback appends to a list owned by the reader.
 * Every failure found on the way ends in the same refusal message.
 */
#include "core/statements/OfxReader.h"

#include "core/statements/StatementRefused.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryFile>

#include <libofx/libofx.h>

#include <memory>

namespace OfxReader {

namespace {

const QString UnreadableMessage = QStringLiteral("فایل OFX خوانده نشد یا تراکنشی در آن نیست.");

// Lets a unique_ptr own the libofx context, so that it is freed on the throwing path as well.
struct ContextFreer
{
    void operator()(void *context) const { libofx_free_context(context); }
};

// Called from C code, so the target list arrives as the untyped pointer given at registration. A
// field is copied when its valid flag is set; otherwise the entry's text stays empty.
int takeTransaction(const struct OfxTransactionData data, void *entries)
{
    auto &list = *static_cast<QList<StatementEntry> *>(entries);
    StatementEntry entry;
    // The transaction's place in the file, from 1, stands in for a line number.
    entry.line = int(list.size()) + 1;
    // Taken in UTC, so the day does not shift with the time zone of the computer.
    if (data.date_posted_valid)
        entry.date = QDateTime::fromSecsSinceEpoch(data.date_posted, Qt::UTC).date().toString(Qt::ISODate);
    // Fixed notation with two decimals: -1250000 becomes "-1250000.00", with no exponent or digit
    // grouping.
    if (data.amount_valid)
        entry.amount = QString::number(data.amount, 'f', 2);
    if (data.name_valid)
        entry.description = QString::fromUtf8(data.name).trimmed();
    if (data.memo_valid)
        entry.memo = QString::fromUtf8(data.memo).trimmed();
    if (data.fi_id_valid)
        entry.reference = QString::fromUtf8(data.fi_id).trimmed();
    entry.text =
        QStringList{entry.date, entry.amount, entry.description, entry.memo, entry.reference}.join(u' ');
    list << entry;
    return 0;
}

} // namespace

bool looksLikeOfx(const QByteArray &bytes)
{
    // The marker is looked for in the first 4096 bytes, in either case.
    const QByteArray head = bytes.left(4096).toUpper();
    return head.contains("OFXHEADER") || head.contains("<OFX>");
}

QList<StatementEntry> read(const QByteArray &bytes)
{
    if (!looksLikeOfx(bytes))
        throw StatementRefused(UnreadableMessage);
    // libofx reads only from a path: the bytes already read (and checked) go to a private file.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/kvr-ofx-XXXXXX"));
    // The flush matters: libofx opens the file by its path and would not see bytes still held in
    // this object's buffer.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        throw StatementRefused(UnreadableMessage);
    // libofx reports its parse on the terminal unless told not to.
    ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg = ofx_DEBUG4_msg =
        ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = ofx_WARNING_msg = ofx_ERROR_msg = 0;
    QList<StatementEntry> entries;
    std::unique_ptr<void, ContextFreer> context(libofx_get_new_context());
    // Must come before the file is processed, since the transactions are reported during that
    // call.
    ofx_set_transaction_cb(context.get(), takeTransaction, &entries);
    libofx_proc_file(context.get(), QFile::encodeName(file.fileName()).constData(), OFX);
    // Success is judged by what the callback collected, so an unreadable file and one without
    // transactions are refused alike.
    if (entries.isEmpty())
        throw StatementRefused(UnreadableMessage);
    return entries;
}

} // namespace OfxReader
