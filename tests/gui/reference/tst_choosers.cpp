/*
 * Drives the account and group choosers as live widgets on a database rebuilt before each test.
 * Where a picker is involved, the test first arms a ModalWatchdog with a handler, then clicks or
 * presses a key on the chooser's button; the handler works the modal picker while that call is
 * still running, so arming it later would be too late. Results are read back from the chooser's
 * getters, its button text and a spy on choiceChanged.
 */
#include "ModalWatchdog.h"
#include "ReferenceGuiFixture.h"
#include "core/reference/Accounts.h"
#include "core/reference/Groups.h"
#include "ui/AccountChooser.h"
#include "ui/AccountPicker.h"
#include "ui/GroupChooser.h"
#include "ui/GroupPicker.h"
#include "ui/RowView.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

// The account and group choosers every window uses: the picker they open keeps the chooser's
// filter, an approved choice shows and moves the focus on, a cancelled one changes nothing, and
// Delete or the small button clear; each change by the user is signalled once.
class TestChoosers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bankAccountChosenShownAndSignalled();
    void cancelledPickerKeepsTheChoice();
    void deleteAndClearButtonForgetTheChoice();
    void withoutClearNameDeleteKeepsTheChoice();
    void groupChooserOffersItsTypeAndShowsThePath();
    void noneCaptionShowsOnlyWhileNothingIsChosen();

private:
    // Lives for one test: init() builds it and cleanup() drops it, so rows added by one test do
    // not reach the next.
    std::unique_ptr<ReferenceGuiFixture> m_fixture;
    // Id of the bank account that init() inserts second, as the text the chooser takes and
    // returns.
    QString m_bankId;
};

namespace {
// A window with the chooser and an edit box after it, for the focus to move on to.
struct Form
{
    // Owns the chooser and the edit box once place() has run, so both go with the form at the end
    // of the test, before cleanup() drops the fixture whose context the chooser was given.
    QWidget window;
    QLineEdit *after = nullptr;

    // The chooser must come from new, because the window deletes it. It joins the window before
    // the edit box is made, which puts the box after it in the tab order.
    void place(QWidget *chooser)
    {
        auto *layout = new QVBoxLayout(&window);
        chooser->setParent(&window);
        layout->addWidget(chooser);
        after = new QLineEdit(&window);
        layout->addWidget(after);
    }
};

// Reads the first column of the top-level rows only, top to bottom, which is enough for the
// account list it is used on. The picker must contain a RowView.
QStringList rowTexts(QWidget *picker)
{
    QStringList texts;
    auto *rows = picker->findChild<RowView *>();
    for (int i = 0; i < rows->topLevelItemCount(); ++i)
        texts << rows->topLevelItem(i)->text(0);
    return texts;
}
} // namespace

// Runs once before the tests, when QTEST_MAIN has already created the application object.
void TestChoosers::initTestCase()
{
    ReferenceGuiFixture::setUpApplication();
}

// Insertion order matters: in the new database the two accounts get ids 1 and 2, which the tests
// use as literals. Apart from the title they differ in the third value, 1 against 2, and a
// bank-only chooser offers just the second.
void TestChoosers::init()
{
    m_fixture = std::make_unique<ReferenceGuiFixture>();
    Accounts::insertAccount(m_fixture->db, {QStringLiteral("صندوق"), {}, 1, 0, false});
    Accounts::insertAccount(m_fixture->db, {QStringLiteral("بانک ملی"), {}, 2, 0, false});
    m_bankId = QStringLiteral("2");
}

void TestChoosers::cleanup()
{
    m_fixture.reset();
}

void TestChoosers::bankAccountChosenShownAndSignalled()
{
    Form form;
    auto *chooser = new AccountChooser(m_fixture->context, QStringLiteral("btnAccounts"),
                                       QStringLiteral("btnAccountsClear"));
    chooser->setBankOnly(true);
    form.place(chooser);
    QVERIFY(showActive(&form.window));
    QCOMPARE(chooser->chooseButton()->objectName(), QStringLiteral("btnAccounts"));
    QCOMPARE(chooser->clearButton()->objectName(), QStringLiteral("btnAccountsClear"));
    QCOMPARE(chooser->chooseButton()->text(), AccountChooser::noneCaption());
    QSignalSpy changed(chooser, &ChooserBase::choiceChanged);

    ModalWatchdog picking;
    // A failed check in here leaves the handler only; the test is marked as failed, but its body
    // still goes on after the key click.
    picking.whenModal([](QWidget *modal) {
        auto *picker = qobject_cast<AccountPicker *>(modal);
        QVERIFY(picker);
        QCOMPARE(rowTexts(picker), QStringList{QStringLiteral("بانک ملی")});
        // No row is selected first: approving takes the row the picker opened on, here the only
        // one.
        picker->actionApprove()->trigger();
    });
    chooser->chooseButton()->setFocus();
    // Space presses the focused button. The call comes back after the picker has closed, so the
    // checks below see the final choice.
    QTest::keyClick(chooser->chooseButton(), Qt::Key_Space);
    QVERIFY(picking.fired());
    QCOMPARE(chooser->accountId(), m_bankId);
    QCOMPARE(chooser->accountName(), QStringLiteral("بانک ملی"));
    QCOMPARE(chooser->chooseButton()->text(), QStringLiteral("بانک ملی"));
    QCOMPARE(changed.count(), 1);
    // Polls instead of comparing once, since the focus may move only after control returns to the
    // event loop.
    QTRY_COMPARE(form.window.focusWidget(), form.after);

    // Shown from elsewhere: no signal.
    chooser->setAccount(QStringLiteral("1"), QStringLiteral("صندوق"));
    QCOMPARE(chooser->chooseButton()->text(), QStringLiteral("صندوق"));
    QCOMPARE(changed.count(), 1);
}

void TestChoosers::cancelledPickerKeepsTheChoice()
{
    Form form;
    auto *chooser = new AccountChooser(m_fixture->context, QStringLiteral("btnAccounts"),
                                       QStringLiteral("btnAccountsClear"));
    form.place(chooser);
    // Gives the cancelled picker a choice it could lose; with none set, the checks below could not
    // tell keeping from clearing.
    chooser->setAccount(m_bankId, QStringLiteral("بانک ملی"));
    QVERIFY(showActive(&form.window));
    QSignalSpy changed(chooser, &ChooserBase::choiceChanged);

    ModalWatchdog picking;
    picking.whenModal([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    chooser->chooseButton()->click();
    QVERIFY(picking.fired());
    QCOMPARE(chooser->accountId(), m_bankId);
    QCOMPARE(chooser->chooseButton()->text(), QStringLiteral("بانک ملی"));
    QCOMPARE(changed.count(), 0);
}

void TestChoosers::deleteAndClearButtonForgetTheChoice()
{
    Form form;
    auto *chooser = new AccountChooser(m_fixture->context, QStringLiteral("btnAccounts"),
                                       QStringLiteral("btnAccountsClear"));
    form.place(chooser);
    QVERIFY(showActive(&form.window));
    QSignalSpy changed(chooser, &ChooserBase::choiceChanged);

    chooser->setAccount(m_bankId, QStringLiteral("بانک ملی"));
    chooser->chooseButton()->setFocus();
    QTest::keyClick(chooser->chooseButton(), Qt::Key_Delete);
    QVERIFY(chooser->accountId().isEmpty());
    QCOMPARE(chooser->chooseButton()->text(), AccountChooser::noneCaption());
    QCOMPARE(changed.count(), 1);

    // Delete left nothing chosen, so the account is set again for the button to clear. The count
    // then goes from 1 to 2, as setAccount() adds no signal of its own.
    chooser->setAccount(m_bankId, QStringLiteral("بانک ملی"));
    chooser->clearButton()->click();
    QVERIFY(chooser->accountName().isEmpty());
    QCOMPARE(chooser->chooseButton()->text(), AccountChooser::noneCaption());
    QCOMPARE(changed.count(), 2);
}

// Given no name for the clear button, the chooser builds none: clearButton() is null and the
// window has no QToolButton. The Delete key is switched off with it.
void TestChoosers::withoutClearNameDeleteKeepsTheChoice()
{
    Form form;
    auto *chooser = new AccountChooser(m_fixture->context, QStringLiteral("btnAccounts"), QString());
    form.place(chooser);
    QVERIFY(showActive(&form.window));
    QVERIFY(!chooser->clearButton());
    QVERIFY(!form.window.findChild<QToolButton *>());
    chooser->setAccount(m_bankId, QStringLiteral("بانک ملی"));
    chooser->chooseButton()->setFocus();
    QTest::keyClick(chooser->chooseButton(), Qt::Key_Delete);
    QCOMPARE(chooser->accountId(), m_bankId);
}

void TestChoosers::groupChooserOffersItsTypeAndShowsThePath()
{
    Database &db = m_fixture->db;
    // Parent code "0" puts a group at the root; the code returned for it is then the parent of the
    // sub-group.
    const QString home =
        Groups::insertGroup(db, Groups::ExpenseType, QStringLiteral("خانه"), QStringLiteral("0"));
    const QString rent = Groups::insertGroup(db, Groups::ExpenseType, QStringLiteral("اجاره"), home);
    const QString salary =
        Groups::insertGroup(db, Groups::IncomeType, QStringLiteral("حقوق"), QStringLiteral("0"));

    Form form;
    auto *chooser =
        new GroupChooser(m_fixture->context, QStringLiteral("btnGroups"), QStringLiteral("btnGroupsClear"));
    form.place(chooser);
    QVERIFY(showActive(&form.window));
    QCOMPARE(chooser->chooseButton()->text(), GroupChooser::noneCaption());
    chooser->setGroup(rent);
    QCOMPARE(chooser->chooseButton()->text(), QStringLiteral("خانه/اجاره"));

    // Changed before the spy exists, so the count below covers the picker alone. The chooser still
    // holds an expense group at this point, yet the picker must open on income groups.
    chooser->setGroupType(Groups::IncomeType);
    QSignalSpy changed(chooser, &ChooserBase::choiceChanged);
    ModalWatchdog picking;
    picking.whenModal([](QWidget *modal) {
        auto *picker = qobject_cast<GroupPicker *>(modal);
        QVERIFY(picker);
        QCOMPARE(picker->groupType(), Groups::IncomeType);
        // The one income group is the row approved, which is why salary is expected without any
        // selection here.
        picker->actionApprove()->trigger();
    });
    chooser->chooseButton()->click();
    QVERIFY(picking.fired());
    QCOMPARE(chooser->groupCode(), salary);
    QCOMPARE(chooser->chooseButton()->text(), QStringLiteral("حقوق"));
    QCOMPARE(changed.count(), 1);
}

void TestChoosers::noneCaptionShowsOnlyWhileNothingIsChosen()
{
    Database &db = m_fixture->db;
    const QString home =
        Groups::insertGroup(db, Groups::ExpenseType, QStringLiteral("خانه"), QStringLiteral("0"));
    const QString rent = Groups::insertGroup(db, Groups::ExpenseType, QStringLiteral("اجاره"), home);

    // Needs no window: the button text is set without being shown, and click() works on a hidden
    // button.
    GroupChooser chooser(m_fixture->context, QStringLiteral("btnGroup"), QStringLiteral("btnClearGroup"));
    chooser.setNoneCaption(QStringLiteral("بدون گروه"));
    QCOMPARE(chooser.chooseButton()->text(), QStringLiteral("بدون گروه"));
    chooser.setGroup(rent);
    QCOMPARE(chooser.groupPathText(), QStringLiteral("خانه/اجاره"));
    // A new caption for none leaves a chosen group on the button, and shows once it is cleared.
    chooser.setNoneCaption(QStringLiteral("اجاره؟"));
    QCOMPARE(chooser.chooseButton()->text(), QStringLiteral("خانه/اجاره"));
    chooser.clearButton()->click();
    QVERIFY(chooser.groupPathText().isEmpty());
    QCOMPARE(chooser.chooseButton()->text(), QStringLiteral("اجاره؟"));
}

QTEST_MAIN(TestChoosers)
#include "tst_choosers.moc"
