#include "calendar/SolarHijriCalendar.h"
#include "core/WriteChecks.h"
#include "core/sms/SmsParser.h"
#include "core/sms/SmsSplitter.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

// The parser and the splitter over thousands of random and mutated messages, from a fixed seed
// so that a failure repeats. Whatever the text, nothing crashes or hangs; a draft always holds a
// valid date, a time "hh:mm" or none, a payment or a receipt and a whole amount of at most 15
// digits; a skip always gives one of the known reasons; and the splitter keeps every line that
// is not blank, in order, in exactly one message.
class TestSmsParserFuzz : public QObject
{
    Q_OBJECT

private slots:
    void readingsKeepTheirPromises();
    void splitterKeepsEveryLine();
    void longRunsStayQuick_data();
    void longRunsStayQuick();

private:
    QString randomText();
    QString mutate(QString text);
    QList<QString> inputs(int count);
    static void verifyReading(const SmsReading &reading);

    QRandomGenerator m_random{0x53A5u};
};

namespace {

// Whole messages of each shape, so that mutations reach deep into the parser.
const QStringList Seeds = {
    u"حساب1234567890\nبرداشت300,000\nمانده19,061,382\n05/09/05-17:17"_s,
    u"واریز سود کوتاه مدت\nحساب1234567890\nمبلغ52,110\n05/09/30"_s,
    u"خرید500,000\nمانده2,542,509\n051001-12:29\nکارت8783*\nhttps://bank.example/r"_s,
    u"10.10055857.1\n+120,000,000\n11/11_19:43\nمانده: 120,025,817"_s,
    u"مشتری گرامی مبلغ ۱٬۵۰۰٬۰۰۰ ریال از حساب شما برداشت شد"_s,
    u"رمز یکبار مصرف: 482913"_s,
    u"برداشت 50,000 تومان\nمانده: -1,000,000 تومان\n1405/01/02"_s,
};

// The characters and words the patterns care about.
const QStringList Pieces = {
    u"برداشت"_s,
    u"واریز"_s,
    u"خرید"_s,
    u"مبلغ"_s,
    u"مانده"_s,
    u"موجودی"_s,
    u"قابل برداشت"_s,
    u"تومان"_s,
    u"حساب"_s,
    u"کارت"_s,
    u"رمز"_s,
    u"لغو"_s,
    u"كسر"_s,
    u"/"_s,
    u":"_s,
    u"-"_s,
    u"+"_s,
    u"_"_s,
    u","_s,
    u"٬"_s,
    u"."_s,
    u" "_s,
    u"\n"_s,
    u"\r"_s,
    u"\u200c"_s,
    u"\u200f"_s,
    u"۱۲"_s,
    u"05"_s,
    u"1405"_s,
    u"12:29"_s,
    u"999999999999999"_s,
    u"0"_s,
    u"*"_s,
};

} // namespace

QString TestSmsParserFuzz::randomText()
{
    QString text;
    const int length = int(m_random.bounded(1, 40));
    for (int i = 0; i < length; ++i) {
        if (m_random.bounded(4) == 0)
            text += QChar(char16_t(m_random.bounded(0x20, 0x0700)));
        else if (m_random.bounded(3) == 0)
            text += QString::number(m_random.bounded(0, 100000));
        else
            text += Pieces.at(qsizetype(m_random.bounded(quint32(Pieces.size()))));
    }
    return text;
}

// One to four edits: replace a character, insert a piece, delete a run, repeat a run, cut.
QString TestSmsParserFuzz::mutate(QString text)
{
    const int edits = 1 + int(m_random.bounded(4));
    for (int e = 0; e < edits && !text.isEmpty(); ++e) {
        const qsizetype at = qsizetype(m_random.bounded(quint32(text.size())));
        switch (m_random.bounded(5)) {
        case 0:
            text[at] = QChar(char16_t(m_random.bounded(0x20, 0x0700)));
            break;
        case 1:
            text.insert(at, Pieces.at(qsizetype(m_random.bounded(quint32(Pieces.size())))));
            break;
        case 2:
            text.remove(at, qsizetype(m_random.bounded(1, 12)));
            break;
        case 3:
            text.insert(at, text.mid(qsizetype(m_random.bounded(quint32(text.size()))), 20));
            break;
        default:
            text.truncate(at);
            break;
        }
    }
    return text;
}

QList<QString> TestSmsParserFuzz::inputs(int count)
{
    QList<QString> result;
    for (int i = 0; i < count; ++i) {
        if (i % 3 == 0)
            result << randomText();
        else
            result << mutate(Seeds.at(qsizetype(m_random.bounded(quint32(Seeds.size())))));
    }
    return result;
}

void TestSmsParserFuzz::verifyReading(const SmsReading &reading)
{
    static const QStringList reasons = {SmsParser::OneTimeCodeReason,   SmsParser::AdvertisementReason,
                                        SmsParser::NoAmountReason,      SmsParser::NoKindReason,
                                        SmsParser::AmountTooLongReason, SmsParser::InvalidDateReason,
                                        SmsParser::FutureDateReason,    SmsParser::TooLongReason};
    static const QRegularExpression time(u"^([01]\\d|2[0-3]):[0-5]\\d$"_s);
    // The grouping reason names the number in place of its %1.
    static const QStringList grouping = SmsParser::AmountGroupingReason.split(u"%1"_s);
    const auto groupingReason = [](const QString &reason) {
        return reason.startsWith(grouping.first()) && reason.endsWith(grouping.last());
    };
    if (!reading.ok()) {
        QVERIFY2(reasons.contains(reading.skipReason) || groupingReason(reading.skipReason),
                 qPrintable(reading.message + u" -> "_s + reading.skipReason));
        return;
    }
    const SmsDraft &draft = *reading.draft;
    QVERIFY2(isValidSolarHijriText(draft.date), qPrintable(reading.message + u" -> "_s + draft.date));
    QVERIFY2(draft.time.isEmpty() || time.match(draft.time).hasMatch(), qPrintable(draft.time));
    QVERIFY(draft.kind == TransactionType::Payment || draft.kind == TransactionType::Receipt);
    QVERIFY2(draft.amount > 0 && draft.amount < WriteChecks::AmountLimit &&
                 std::floor(draft.amount) == draft.amount,
             qPrintable(reading.message));
    if (draft.balance)
        QVERIFY(std::abs(*draft.balance) < WriteChecks::AmountLimit);
    QVERIFY(draft.title.size() <= TransactionTitleMaxLength);
}

void TestSmsParserFuzz::readingsKeepTheirPromises()
{
    const QDate today(2026, 4, 9);
    int drafts = 0;
    for (const QString &input : inputs(20000)) {
        const SmsReading reading = SmsParser::read(input, today);
        verifyReading(reading);
        if (QTest::currentTestFailed())
            return;
        drafts += reading.ok() ? 1 : 0;
    }
    // The mutations must leave enough readable messages for the promises to mean something.
    QVERIFY2(drafts > 4000, qPrintable(QString::number(drafts)));
}

void TestSmsParserFuzz::splitterKeepsEveryLine()
{
    static const QRegularExpression lineBreak(u"\\r\\n|\\r|\\n|\\x{2028}|\\x{2029}"_s);
    for (int i = 0; i < 3000; ++i) {
        QString pasted;
        const int messages = int(m_random.bounded(1, 6));
        for (int m = 0; m < messages; ++m)
            pasted += mutate(Seeds.at(qsizetype(m_random.bounded(quint32(Seeds.size()))))) +
                      (m_random.bounded(2) ? u"\n\n"_s : u"\n"_s);
        QStringList expected;
        for (const QString &line : pasted.split(lineBreak)) {
            if (!line.trimmed().isEmpty())
                expected << line.trimmed();
        }
        QStringList kept;
        for (const QString &message : SmsSplitter::split(pasted)) {
            QVERIFY(!message.isEmpty());
            kept << message.split(u'\n');
        }
        QCOMPARE(kept, expected);
    }
}

void TestSmsParserFuzz::longRunsStayQuick_data()
{
    QTest::addColumn<QString>("message");

    const int n = 200000;
    QTest::newRow("spaces after a kind word") << u"برداشت"_s + QString(n, u' ') + u":"_s;
    QTest::newRow("a run of digits") << u"مبلغ "_s + QString(n, u'9');
    QTest::newRow("digit groups without end") << u"مانده 1"_s + u",000"_s.repeated(n / 4) + u"/"_s;
    QTest::newRow("slashes and digits") << u"12/"_s.repeated(n / 3);
    QTest::newRow("signs and spaces") << u"+ "_s.repeated(n / 2) + u"1"_s;
    QTest::newRow("one line, many kind words") << u"واریز "_s.repeated(n / 6);
}

// A hang here would stop at the test's time limit; the inputs are long enough that a pattern
// that backtracks without bound never finishes. The parser reads no message longer than
// MaxMessageChars; the splitter takes the whole run.
void TestSmsParserFuzz::longRunsStayQuick()
{
    QFETCH(QString, message);
    const SmsReading whole = SmsParser::read(message, QDate(2026, 4, 9));
    QCOMPARE(whole.skipReason, SmsParser::TooLongReason);
    // The longest message read: long enough for a pattern that backtracks without bound.
    verifyReading(SmsParser::read(message.left(SmsParser::MaxMessageChars), QDate(2026, 4, 9)));
    QCOMPARE(SmsSplitter::split(message).size(), 1);
}

QTEST_GUILESS_MAIN(TestSmsParserFuzz)
#include "tst_smsparserfuzz.moc"
