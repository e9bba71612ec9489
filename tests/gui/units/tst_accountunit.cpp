/*
 * Drives the account editor's unit box over a test database and checks both what the widgets show
 * and what is stored. Each test starts from a fixture of its own with a dollar unit added, then
 * reaches the editor either through the accounts window's new action or by opening it on an
 * account written straight to the database. What was saved is read back through the stores, not
 * from the editor.
 */
#include "../reference/ReferenceGuiFixture.h"
#include "ModalWatchdog.h"
#include "core/reference/Accounts.h"
#include "core/transactions/TransactionStore.h"
#include "core/units/AccountUnit.h"
#include "core/units/UnitStore.h"
#include "forms/reference/AccountsWindow.h"
#include "ui/AccountEditor.h"
#include "ui/EntryEdit.h"
#include "ui/RowView.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The unit of an account in its editor: the rial for a new one, another unit chosen with an
// opening balance in that unit (also later, while the balance is its only transaction), and the
// choice closed, with the reason, once another transaction names the account.
class TestAccountUnit : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so the application-wide setup is in place before a test
    // builds a window.
    void initTestCase() { ReferenceGuiFixture::setUpApplication(); }
    void init();
    // Qt Test calls this after each test, a failed one too, so no account or unit is carried into
    // the next.
    void cleanup() { m_fixture.reset(); }

    void newAccountInDollarsWithItsOpeningBalance();
    void unitChangesWhileTheOpeningBalanceIsTheOnlyTransaction();
    void unitIsClosedOnceTheAccountHasATransaction();
    void unitIsClosedByARecurringRule();

private:
    // Lives from init() to cleanup(). The windows built on its context are locals of the tests, so
    // they are gone before it is reset.
    std::unique_ptr<ReferenceGuiFixture> m_fixture;
    // Belongs to the current fixture's database only; init() sets it anew for each test.
    qint64 m_dollar = -1;
};

void TestAccountUnit::init()
{
    m_fixture = std::make_unique<ReferenceGuiFixture>();
    // The 2 is the number of decimals: it is why 300 reads as 300.00 and 250 as 250.00 in the
    // tests below.
    m_dollar = UnitStore::add(m_fixture->db, u"دلار"_s, u"$"_s, 2);
}

void TestAccountUnit::newAccountInDollarsWithItsOpeningBalance()
{
    AccountsWindow list(m_fixture->context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    ModalWatchdog watchdog;
    // Set before the action is triggered, because the editor is modal and the lines after the
    // trigger count on it being closed.
    watchdog.whenModal([this](QWidget *modal) {
        auto *editor = qobject_cast<AccountEditor *>(modal);
        QVERIFY(editor);
        auto *unit = namedChild<QComboBox>(editor, "cbUnit");
        QCOMPARE(unit->currentText(), u"ریال"_s);
        QVERIFY(unit->isEnabled());
        QVERIFY(!namedChild<QLabel>(editor, "lblUnitLocked")->isVisible());
        typeText(namedChild<EntryEdit>(editor, "edtName"), u"صندوق ارزی"_s);
        // Looked up by the unit's id, so neither the order nor the wording of the box matters.
        unit->setCurrentIndex(unit->findData(m_dollar));
        auto *opening = namedChild<EntryEdit>(editor, "edtRemain");
        opening->setFocus();
        typeText(opening, u"300"_s);
        // Moves the focus off the amount, which ends its editing; the text is compared only after
        // that.
        unit->setFocus();
        // Shown in dollars, with the unit's two decimals.
        QCOMPARE(opening->text(), u"300.00"_s);
        editor->actionSave()->trigger();
    });
    list.actionNew()->trigger();
    // A check that fails inside the handler leaves only the handler, and one that never ran fails
    // nothing, so its having run is checked here.
    QVERIFY(watchdog.fired());

    // Relies on the list standing on the new account once the editor has closed.
    const QString id = list.view()->currentKey();
    QCOMPARE(UnitStore::idOfAccount(m_fixture->db, id), m_dollar);
    const Accounts::OpeningBalance opening = Accounts::openingBalance(m_fixture->db, id);
    QVERIFY(opening.exists);
    QCOMPARE(opening.amount, 300.0);
}

void TestAccountUnit::unitChangesWhileTheOpeningBalanceIsTheOnlyTransaction()
{
    const QString id =
        Accounts::insertAccount(m_fixture->db, {u"کیف پول"_s, {}, 1, 250, false}, u"1403/01/01"_s);
    AccountEditor editor(m_fixture->context);
    editor.setEditMode(true);
    editor.setAccountId(id);
    QVERIFY(showActive(&editor));
    auto *unit = namedChild<QComboBox>(&editor, "cbUnit");
    QVERIFY(unit->isEnabled());
    unit->setCurrentIndex(unit->findData(m_dollar));
    // The opening balance now reads as dollars, with their decimals.
    QCOMPARE(namedChild<EntryEdit>(&editor, "edtRemain")->text(), u"250.00"_s);
    editor.actionSave()->trigger();
    QVERIFY(editor.saved());
    QCOMPARE(UnitStore::idOfAccount(m_fixture->db, id), m_dollar);
    // The number is kept and only its unit changes: 250 before is 250 after, with no rate applied.
    QCOMPARE(Accounts::openingBalance(m_fixture->db, id).amount, 250.0);
}

void TestAccountUnit::unitIsClosedOnceTheAccountHasATransaction()
{
    Database &db = m_fixture->db;
    const QString id = Accounts::insertAccount(db, {u"بانک"_s, {}, 2, 1000, false}, u"1403/01/01"_s);
    TransactionInput payment;
    payment.date = u"1403/02/01"_s;
    payment.amount = 300;
    // Naming the account on one side, here as payer, is enough to close the choice.
    payment.payerId = id;
    TransactionStore::insert(db, payment);
    AccountEditor editor(m_fixture->context);
    editor.setEditMode(true);
    editor.setAccountId(id);
    QVERIFY(showActive(&editor));
    auto *unit = namedChild<QComboBox>(&editor, "cbUnit");
    QCOMPARE(unit->currentText(), u"ریال"_s);
    QVERIFY(!unit->isEnabled());
    auto *reason = namedChild<QLabel>(&editor, "lblUnitLocked");
    QVERIFY(reason->isVisible());
    QCOMPARE(reason->text(), AccountUnit::HasTransactionsMessage);
    // The rest of the account still saves.
    namedChild<EntryEdit>(&editor, "edtName")->setText(u"بانک ملت"_s);
    editor.actionSave()->trigger();
    QVERIFY(editor.saved());
    QCOMPARE(Accounts::account(db, id).name, u"بانک ملت"_s);
    // Saving with the box disabled must leave the stored unit as it was.
    QCOMPARE(UnitStore::idOfAccount(db, id), RialUnitId);
}

// The editor closes the box by the engine's rule, with the engine's reason.
void TestAccountUnit::unitIsClosedByARecurringRule()
{
    Database &db = m_fixture->db;
    const QString id = Accounts::insertAccount(db, {u"قسط خانه"_s, {}, 2, 0, false}, u"1403/01/01"_s);
    // The test adds no payment, so the rule that names the account as payer is what the expected
    // reason must come from.
    db.exec(u"INSERT INTO RecurringRules (TransAmount, AccIDPayer, StartDate) VALUES (5, ?, '1403/02/01')"_s,
            {id});
    AccountEditor editor(m_fixture->context);
    editor.setEditMode(true);
    editor.setAccountId(id);
    QVERIFY(showActive(&editor));
    QVERIFY(!namedChild<QComboBox>(&editor, "cbUnit")->isEnabled());
    auto *reason = namedChild<QLabel>(&editor, "lblUnitLocked");
    QVERIFY(reason->isVisible());
    QCOMPARE(reason->text(), AccountUnit::HasRecurringRulesMessage);
}

QTEST_MAIN(TestAccountUnit)
#include "tst_accountunit.moc"
