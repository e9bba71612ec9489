/*
 * Opens the account picker on four known accounts and works it by keyboard and actions, checking
 * the rows shown, the current key and the choice it reports. init fills a new database for each
 * test function; the two free helpers find the search box and the grid, and shownNames reads the
 * grid's rows. The expected keys follow from the order of the inserts in init.
 */
#include "ModalWatchdog.h"
#include "ReferenceGuiFixture.h"
#include "core/reference/Accounts.h"
#include "ui/AccountEditor.h"
#include "ui/AccountPicker.h"
#include "ui/EntryEdit.h"
#include "ui/RowView.h"

#include <QAction>
#include <QTest>

namespace {
// Looked up by design name at each call. namedChild ends the run when the control is missing, so
// callers need no null check.
EntryEdit *searchBox(const AccountPicker &picker)
{
    return namedChild<EntryEdit>(&picker, "edtSearch");
}

RowView *grid(const AccountPicker &picker)
{
    return namedChild<RowView>(&picker, "DBGrid1");
}
} // namespace

// The account picker as a user drives it: search as you type (either keyboard layout), move
// through the hits from the search box, choose; the bank-only restriction holds while
// searching; an empty list chooses nothing; a new account is listed but not chosen.
class TestAccountPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void searchMoveAndApprove();
    void bankOnlyHoldsWhileSearching();
    void approveOnEmptyListDoesNothing();
    void newAccountIsListedNotChosen();

private:
    // Names from column 0 in the order shown, so one comparison covers both the filter and the
    // sorting.
    QStringList shownNames(const AccountPicker &picker) const;

    std::unique_ptr<ReferenceGuiFixture> m_fixture;
};

void TestAccountPicker::initTestCase()
{
    ReferenceGuiFixture::setUpApplication();
}

void TestAccountPicker::init()
{
    // The accounts get the keys 1 to 4 in this order and the tests compare with them, so a new
    // account belongs at the end. Kind 2 marks the two banks. The third name is spelled with the
    // Arabic yeh, the first with the Persian one.
    m_fixture = std::make_unique<ReferenceGuiFixture>();
    Database &db = m_fixture->db;
    Accounts::insertAccount(db, {QStringLiteral("بانک ملی"), QStringLiteral("حساب جاری"), 2, 0, false});
    Accounts::insertAccount(db, {QStringLiteral("صندوق"), {}, 1, 0, false});
    Accounts::insertAccount(db, {QStringLiteral("فروشگاه ملي"), QStringLiteral("خرید"), 0, 0, false});
    Accounts::insertAccount(db, {QStringLiteral("بانک 'صادرات'"), {}, 2, 0, false});
}

void TestAccountPicker::cleanup()
{
    m_fixture.reset();
}

QStringList TestAccountPicker::shownNames(const AccountPicker &picker) const
{
    QStringList names;
    const RowView *rows = grid(picker);
    for (int i = 0; i < rows->topLevelItemCount(); ++i)
        names << rows->topLevelItem(i)->text(0);
    return names;
}

void TestAccountPicker::searchMoveAndApprove()
{
    AccountPicker picker(m_fixture->context);
    QVERIFY(showActive(&picker));
    QCOMPARE(shownNames(picker).size(), 4);
    QCOMPARE(picker.actionApprove()->text(), QStringLiteral("تایید"));

    // Typed with the Persian yeh, it finds the name written with the Arabic one too.
    searchBox(picker)->setFocus();
    typeText(searchBox(picker), QStringLiteral("ملی"));
    QCOMPARE(shownNames(picker), (QStringList{QStringLiteral("بانک ملی"), QStringLiteral("فروشگاه ملي")}));
    // A search makes its first hit current, so Enter or a move starts from there.
    QCOMPARE(grid(picker)->currentKey(), QStringLiteral("1"));

    // The current key goes 1, 3, 3, 1, 3: a second Down stays on the last hit instead of wrapping
    // round. The final Down leaves 3 current, which is the account Enter chooses further on.
    QTest::keyClick(searchBox(picker), Qt::Key_Down);
    QCOMPARE(grid(picker)->currentKey(), QStringLiteral("3"));
    QTest::keyClick(searchBox(picker), Qt::Key_Down);
    QCOMPARE(grid(picker)->currentKey(), QStringLiteral("3"));
    QTest::keyClick(searchBox(picker), Qt::Key_Up);
    QCOMPARE(grid(picker)->currentKey(), QStringLiteral("1"));
    QTest::keyClick(searchBox(picker), Qt::Key_Down);
    // The arrows move the row but leave the focus in the box, so the user can go on typing.
    QTRY_VERIFY(searchBox(picker)->hasFocus());

    // Enter in the grid chooses.
    grid(picker)->setFocus();
    QTest::keyClick(grid(picker), Qt::Key_Return);
    QVERIFY(picker.approved());
    QVERIFY(!picker.isVisible());
    QCOMPARE(picker.selectedAccountId(), QStringLiteral("3"));
    QCOMPARE(picker.selectedName(), QStringLiteral("فروشگاه ملي"));
    QCOMPARE(picker.selectedDescription(), QStringLiteral("خرید"));
}

void TestAccountPicker::bankOnlyHoldsWhileSearching()
{
    AccountPicker picker(m_fixture->context);
    // Set before the picker is shown, so its first list is already limited.
    picker.setBankOnly(true);
    QVERIFY(showActive(&picker));
    // Persian name order: after "بانک " the apostrophe, a mark, comes before any letter.
    QCOMPARE(shownNames(picker), (QStringList{QStringLiteral("بانک 'صادرات'"), QStringLiteral("بانک ملی")}));

    searchBox(picker)->setFocus();
    // The shop's name has this letter too, so a search that dropped the restriction would show two
    // rows.
    typeText(searchBox(picker), QStringLiteral("م"));
    QCOMPARE(shownNames(picker), QStringList{QStringLiteral("بانک ملی")});

    // An apostrophe is searched for like any other letter.
    searchBox(picker)->clear();
    typeText(searchBox(picker), QStringLiteral("'ص"));
    QCOMPARE(shownNames(picker), QStringList{QStringLiteral("بانک 'صادرات'")});

    picker.actionApprove()->trigger();
    QVERIFY(picker.approved());
    QCOMPARE(picker.selectedAccountId(), QStringLiteral("4"));
}

void TestAccountPicker::approveOnEmptyListDoesNothing()
{
    AccountPicker picker(m_fixture->context);
    QVERIFY(showActive(&picker));
    searchBox(picker)->setFocus();
    typeText(searchBox(picker), QStringLiteral("هتل"));
    QVERIFY(shownNames(picker).isEmpty());

    // Both ways of choosing are tried, the action and Enter in the grid; neither may close the
    // picker or report a key.
    picker.actionApprove()->trigger();
    grid(picker)->setFocus();
    QTest::keyClick(grid(picker), Qt::Key_Return);
    QVERIFY(!picker.approved());
    QVERIFY(picker.isVisible());
    QVERIFY(picker.selectedAccountId().isEmpty());

    picker.actionCancel()->trigger();
    QVERIFY(!picker.approved());
    QVERIFY(!picker.isVisible());
}

void TestAccountPicker::newAccountIsListedNotChosen()
{
    AccountPicker picker(m_fixture->context);
    QVERIFY(showActive(&picker));
    searchBox(picker)->setFocus();
    typeText(searchBox(picker), QStringLiteral("بانک"));
    // The two banks match, so one more hit must make three.
    QCOMPARE(shownNames(picker).size(), 2);

    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<AccountEditor *>(modal);
        QVERIFY(editor);
        QVERIFY(!editor->isEditMode());
        // The new name contains the searched word; otherwise the filter would hide the row that is
        // checked below.
        typeText(namedChild<EntryEdit>(editor, "edtName"), QStringLiteral("بانک تجارت"));
        editor->actionSave()->trigger();
    });
    picker.actionNew()->trigger();
    QVERIFY(watchdog.fired());

    // The search still applies and the new account is the last row, selected but not chosen.
    QCOMPARE(shownNames(picker).size(), 3);
    // init used the keys 1 to 4, so the new account has 5.
    QCOMPARE(grid(picker)->currentKey(), QStringLiteral("5"));
    QVERIFY(!picker.approved());
    QVERIFY(picker.isVisible());
}

QTEST_MAIN(TestAccountPicker)
#include "tst_accountpicker.moc"
