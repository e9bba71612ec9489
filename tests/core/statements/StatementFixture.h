#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// Statement files as banks and other programs write them, made by the tests. The text files are
// encoded by Python's own codecs and the workbook written by openpyxl, so that the files are
// what another writer makes, not what this program's reader expects.
namespace StatementFixture {

// A month of account 1 (SmsFixture: 10,000,000 on 1405/01/01): three lines about the account
// above the header on line 5, a description holding the separator, one holding a line break,
// three date forms, and a totals line below. The balances agree with the ledger.
inline QString bankCsv(QChar separator = u',')
{
    QString text = QStringLiteral("گزارش صورت حساب\n"
                                  "شماره حساب: 1234567890\n"
                                  "از تاریخ 1405/01/01 تا 1405/01/31\n"
                                  "\n"
                                  "ردیف,تاریخ,شرح,برداشت,واریز,مانده,شماره پیگیری\n"
                                  "1,1405/01/02,\"خرید فروشگاه رفاه, شعبه 2\",300000,,9700000,T1\n"
                                  "2,1405-01-03,\"واریز حقوق\nفروردین\",,\"1,000,000\",\"10,700,000\",T2\n"
                                  "3,14050104,کارمزد,\"5,000\",,\"10,695,000\",T3\n"
                                  "جمع,,,\"305,000\",\"1,000,000\",,\n");
    if (separator != u',') {
        // Only the separators between fields: the quoted commas stay.
        QString swapped;
        bool quoted = false;
        for (const QChar c : std::as_const(text)) {
            if (c == u'"')
                quoted = !quoted;
            swapped += (c == u',' && !quoted) ? separator : c;
        }
        text = swapped;
    }
    return text;
}

// The bytes of text in a Python codec ("utf-8-sig", "utf-16", "cp1256"); an empty array when
// Python is missing or the codec fails.
inline QByteArray encoded(const QString &text, const QString &codec, const QString &python)
{
    QProcess process;
    process.start(python, {QStringLiteral("-c"),
                           QStringLiteral("import sys; sys.stdout.buffer.write(sys.stdin.buffer.read()"
                                          ".decode('utf-8').encode(sys.argv[1]))"),
                           codec});
    process.waitForStarted();
    process.write(text.toUtf8());
    process.closeWriteChannel();
    process.waitForFinished();
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

// Runs a Python script with arguments; its standard error when it fails, else empty text.
inline QString runPython(const QString &python, const QString &script, const QStringList &arguments)
{
    QProcess process;
    process.start(python, QStringList{QStringLiteral("-c"), script} + arguments);
    process.waitForFinished(60000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString::fromUtf8(process.readAllStandardError()) + QStringLiteral(" (python failed)");
    return {};
}

// A workbook of two sheets: "خلاصه" first with a title only, then "گردش" with two lines above
// the header, a date as a real date cell (a serial number formatted as a date) and one as text,
// numbers as numbers and a reference as text.
inline const QString WorkbookScript = QStringLiteral(R"(
import sys, datetime, openpyxl
book = openpyxl.Workbook()
summary = book.active
summary.title = 'خلاصه'
summary['A1'] = 'صورت حساب'
sheet = book.create_sheet('گردش')
sheet.append(['بانک ملت'])
sheet.append([])
sheet.append(['تاریخ', 'شرح', 'مبلغ', 'مانده', 'شماره پیگیری'])
sheet.append([datetime.datetime(2025, 3, 22), 'خرید نان', -300000, 9700000, 'X1'])
sheet.append(['1405/01/03', 'واریز', 1000000, 10700000, 'X2'])
sheet.append(['جمع', None, 700000, None, None])
book.save(sys.argv[1])
)");

// Two accounts, the first with a category of a group under its parent and one unknown, dates
// in three of the forms the programs write (month first).
inline const QString TwoAccountQif =
    QStringLiteral("!Option:AutoSwitch\n"
                   "!Account\nNChecking\nTBank\n^\n"
                   "!Type:Bank\n"
                   "D12/31'2024\nT-1,250.00\nPSuper Market\nMWeekly\n"
                   "LFood:Groceries\nN101\n^\n"
                   "D01/05/25\nT3,000.00\nPSalary\nLIncome\n^\n"
                   "!Account\nNWallet\nTCash\n^\n"
                   "!Type:Cash\n"
                   "D2025-01-06\nU-20.00\nPBakery\nLFood:Groceries/Home\n^\n");

// An SGML OFX statement of two transactions as banks serve them.
inline const QByteArray OfxStatement = QByteArrayLiteral(
    "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\nCHARSET:1252\n"
    "COMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n"
    "<OFX>\n<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS>"
    "<DTSERVER>20250110120000<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>\n"
    "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>\n"
    "<STMTRS><CURDEF>IRR<BANKACCTFROM><BANKID>1<ACCTID>123<ACCTTYPE>CHECKING</BANKACCTFROM>\n"
    "<BANKTRANLIST><DTSTART>20250101<DTEND>20250110\n"
    "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20250105120000<TRNAMT>-250000<FITID>F1<NAME>Grocer<MEMO>card</STMTTRN>\n"
    "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20250106120000<TRNAMT>1000000<FITID>F2<NAME>Salary</STMTTRN>\n"
    "</BANKTRANLIST><LEDGERBAL><BALAMT>0<DTASOF>20250110</LEDGERBAL></STMTRS></STMTTRNRS></BANKMSGSRSV1>\n"
    "</OFX>\n");

} // namespace StatementFixture
