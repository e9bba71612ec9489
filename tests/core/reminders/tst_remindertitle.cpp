#include "core/cheques/ChequeReminders.h"
#include "core/cheques/Cheques.h"
#include "core/loans/LoanTexts.h"
#include "core/reminders/ReminderRow.h"
#include "core/reminders/ReminderStore.h"
#include "core/reminders/ReminderTitle.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The composed titles of cheque and instalment reminders, kept in Latin rials, shown in the
// display choice; the user's own titles shown as typed.
class TestReminderTitle : public QObject
{
    Q_OBJECT

private slots:
    void shownInTheDisplayChoice_data();
    void shownInTheDisplayChoice();
};

void TestReminderTitle::shownInTheDisplayChoice_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("persianDigits");
    QTest::addColumn<bool>("tomans");
    QTest::addColumn<QString>("shown");

    const QString instalment = LoanTexts::reminderTitle(2, u"مسکن 1402"_s, 2600005);
    QCOMPARE(instalment, u"قسط شماره 2 وام مسکن 1402 به مبلغ 2,600,005"_s);
    QTest::newRow("Latin rials: as stored")
        << ReminderStore::InstalmentType << instalment << false << false << instalment;
    QTest::newRow("instalment in Persian tomans") << ReminderStore::InstalmentType << instalment << true
                                                  << true << u"قسط شماره ۲ وام مسکن ۱۴۰۲ به مبلغ ۲۶۰٬۰۰۰٫۵"_s;
    QTest::newRow("instalment in Latin tomans") << ReminderStore::InstalmentType << instalment << false
                                                << true << u"قسط شماره 2 وام مسکن 1402 به مبلغ 260,000.5"_s;

    Cheques::ChequeRow cheque;
    cheque.chkNo = u"123456"_s;
    cheque.chkDate = u"1403/07/15"_s;
    cheque.chkDarVajh = u"علی"_s;
    cheque.chkBabat = u"اجاره"_s;
    cheque.chkAmount = 75000000;
    QTest::newRow("cheque in Persian rials")
        << ReminderStore::ChequeType << ChequeReminders::title(cheque) << true << false
        << u"سررسید چک شماره ۱۲۳۴۵۶ مورخ ۱۴۰۳/۰۷/۱۵ در وجه علی بابت اجاره به مبلغ ۷۵٬۰۰۰٬۰۰۰"_s;

    // A title that does not close with an amount keeps its words, figures in the chosen digits.
    QTest::newRow("no closing amount")
        << ReminderStore::ChequeType << u"چک شماره 7 به مبلغ"_s << true << true << u"چک شماره ۷ به مبلغ"_s;
    // The title of a recurring transaction is the user's own text.
    QTest::newRow("user's title") << ReminderStore::RecurringType << u"اجاره 1402 به مبلغ 5,000,000"_s << true
                                  << true << u"اجاره 1402 به مبلغ 5,000,000"_s;
}

void TestReminderTitle::shownInTheDisplayChoice()
{
    QFETCH(QString, type);
    QFETCH(QString, stored);
    QFETCH(bool, persianDigits);
    QFETCH(bool, tomans);
    QFETCH(QString, shown);

    ReminderRow row;
    row.remType = type;
    row.remTitle = stored;
    QCOMPARE(ReminderTitle::shown(row, {persianDigits, tomans}), shown);
}

QTEST_GUILESS_MAIN(TestReminderTitle)
#include "tst_remindertitle.moc"
