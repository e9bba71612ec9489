// libFuzzer entry for the bank-message parser: every input, read as UTF-8, is split into messages
// and each is read as on a fixed day. The sanitizers report any memory fault; a reading must keep
// the parser's promises (a valid date, a whole amount within the limit, one of the known skip
// reasons), or the run aborts.
#include "calendar/SolarHijriCalendar.h"
#include "core/WriteChecks.h"
#include "core/sms/SmsParser.h"
#include "core/transactions/TransactionInput.h"

#include <QByteArray>
#include <QRegularExpression>

#include <cmath>
#include <cstdlib>

namespace {

bool keepsItsPromises(const SmsReading &reading)
{
    static const QStringList reasons = {SmsParser::OneTimeCodeReason,   SmsParser::AdvertisementReason,
                                        SmsParser::NoAmountReason,      SmsParser::NoKindReason,
                                        SmsParser::AmountTooLongReason, SmsParser::InvalidDateReason,
                                        SmsParser::FutureDateReason,    SmsParser::TooLongReason};
    static const QRegularExpression time(QStringLiteral("^([01]\\d|2[0-3]):[0-5]\\d$"));
    // The grouping reason quotes the number it could not read.
    static const QString groupingStart = SmsParser::AmountGroupingReason.section(QStringLiteral("%1"), 0, 0);
    if (!reading.ok())
        return reasons.contains(reading.skipReason) || reading.skipReason.startsWith(groupingStart);
    const SmsDraft &draft = *reading.draft;
    return isValidSolarHijriText(draft.date) && (draft.time.isEmpty() || time.match(draft.time).hasMatch()) &&
           (draft.kind == TransactionType::Payment || draft.kind == TransactionType::Receipt) &&
           draft.amount > 0 && draft.amount < WriteChecks::AmountLimit &&
           std::floor(draft.amount) == draft.amount &&
           (!draft.balance || std::abs(*draft.balance) < WriteChecks::AmountLimit) &&
           draft.title.size() <= TransactionTitleMaxLength;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString pasted = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const SmsReading &reading : SmsParser::readAll(pasted, QDate(2026, 4, 9))) {
        if (!keepsItsPromises(reading))
            std::abort();
    }
    return 0;
}
