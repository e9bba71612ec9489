/*
 * Drives the tag and family list windows as a user would, against a database built anew for each
 * test. A test prepares rows, shows a list, registers what to do in the modal editor, then
 * triggers the list's action; the trigger returns once the editor has closed, so the checks after
 * it see the finished result. Message boxes are answered from a queue that must be filled before
 * the step that raises them.
 */
#include "ModalWatchdog.h"
#include "ReferenceGuiFixture.h"
#include "core/reference/Family.h"
#include "core/reference/Tags.h"
#include "forms/reference/FamilyEditor.h"
#include "forms/reference/FamilyWindow.h"
#include "forms/reference/TagEditor.h"
#include "forms/reference/TagsWindow.h"
#include "ui/EntryEdit.h"
#include "ui/RowView.h"

#include <QAction>
#include <QComboBox>
#include <QSqlQuery>
#include <QTest>

#include <memory>

// The tag and family lists with their editors: the pictures offered and shown, the new row
// selected by the key the table gave it, editing, a delete that clears the transactions, a
// failed delete that undoes that, and a failed save that keeps the editor open.
class TestPictureListWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newTagIsSelectedByItsKey();
    void firstFamilyMemberShowsItsPicture();
    void editKeepsTheKey();
    void deleteTagClearsItsTransactions();
    void failedDeleteKeepsRowAndTransactions_data();
    void failedDeleteKeepsRowAndTransactions();
    void failedSaveKeepsTheEditorOpen();

private:
    // Tests keep their windows as locals, so these are gone before cleanup() destroys the fixture
    // whose context they use.
    std::unique_ptr<ReferenceGuiFixture> m_fixture;
};

void TestPictureListWindows::initTestCase()
{
    ReferenceGuiFixture::setUpApplication();
}

// Qt Test calls this before every test function and every data row, so a dropped table, a trigger
// or key 120 never reaches the next run.
void TestPictureListWindows::init()
{
    m_fixture = std::make_unique<ReferenceGuiFixture>();
}

void TestPictureListWindows::cleanup()
{
    // Without this, the assignment in init() would build the next fixture while the old one was
    // still alive.
    m_fixture.reset();
}

// Puts a gap in the keys: with 120 the highest, the next tag gets 121 although it is only the
// seventh row. A list that took the row count for the key would miss it.
void TestPictureListWindows::newTagIsSelectedByItsKey()
{
    // Keys need not follow the row count: the list finds the key the table really gave.
    m_fixture->db.exec(QStringLiteral("INSERT INTO Tags (TagId, TagTitle, TagIcon) VALUES (120, 'x', 0)"));
    TagsWindow list(m_fixture->context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.windowTitle(), QStringLiteral("برچسب‌ها"));
    QCOMPARE(list.view()->rowCount(), 6);
    QVERIFY(!list.view()->topLevelItem(0)->icon(0).isNull());

    ModalWatchdog watchdog;
    // Must be registered before the trigger below, which does not return while the editor is open.
    watchdog.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<TagEditor *>(modal);
        // A failed check in here returns from the callback only, not from the test function.
        QVERIFY(editor);
        auto *pictureBox = namedChild<QComboBox>(editor, "cbIcon");
        QCOMPARE(editor->windowTitle(), QStringLiteral("برچسب‌ها [ جدید ]"));
        QCOMPARE(pictureBox->count(), 5);
        QCOMPARE(pictureBox->currentIndex(), 0);
        QTRY_VERIFY(editor->titleEdit()->hasFocus());
        typeText(editor->titleEdit(), QStringLiteral("گروه نارنجی"));
        pictureBox->setCurrentIndex(3);
        editor->actionSave()->trigger();
    });
    list.actionNew()->trigger();
    QVERIFY(watchdog.fired());

    QCOMPARE(list.view()->currentKey(), QStringLiteral("121"));
    QCOMPARE(list.view()->currentItem()->text(1), QStringLiteral("گروه نارنجی"));
    QCOMPARE(Tags::table().row(m_fixture->db, QStringLiteral("121")).picture, 3);
}

// Family starts empty, unlike Tags, so this covers the disabled actions of a list without rows and
// shows Edit becoming available once the first member is saved.
void TestPictureListWindows::firstFamilyMemberShowsItsPicture()
{
    FamilyWindow list(m_fixture->context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.view()->rowCount(), 0);
    QVERIFY(!list.actionEdit()->isEnabled());
    QVERIFY(!list.actionDel()->isEnabled());

    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<FamilyEditor *>(modal);
        QVERIFY(editor);
        auto *pictureBox = namedChild<QComboBox>(editor, "cbIcon");
        // The family captions end in a space after the bracket and the tag ones do not; the
        // comparison is exact.
        QCOMPARE(editor->windowTitle(), QStringLiteral("افراد خانواده [ جدید ] "));
        QCOMPARE(pictureBox->count(), 6);
        // The name box has the focus from the start, as in the tag editor.
        QTRY_VERIFY(editor->titleEdit()->hasFocus());
        pictureBox->setCurrentIndex(5);
        typeText(editor->titleEdit(), QStringLiteral("مادربزرگ"));
        editor->actionSave()->trigger();
    });
    list.actionNew()->trigger();
    QVERIFY(watchdog.fired());

    QCOMPARE(list.view()->rowCount(), 1);
    QCOMPARE(list.view()->currentKey(), QStringLiteral("1"));
    QVERIFY(!list.view()->currentItem()->icon(0).isNull());
    QVERIFY(list.actionEdit()->isEnabled());
    QCOMPARE(list.focusWidget(), list.view());
}

void TestPictureListWindows::editKeepsTheKey()
{
    const QString id = Family::table().insert(m_fixture->db, QStringLiteral("علی"), 2);
    // A second row gives the selection somewhere wrong to land after the save.
    Family::table().insert(m_fixture->db, QStringLiteral("سارا"), 3);
    FamilyWindow list(m_fixture->context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(list.view()->locate(id));

    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<FamilyEditor *>(modal);
        QVERIFY(editor);
        auto *pictureBox = namedChild<QComboBox>(editor, "cbIcon");
        QCOMPARE(editor->windowTitle(), QStringLiteral("افراد خانواده [ ویرایش ] "));
        QCOMPARE(editor->titleEdit()->text(), QStringLiteral("علی"));
        QCOMPARE(pictureBox->currentIndex(), 2);
        editor->titleEdit()->setText(QStringLiteral("علی آقا"));
        // From 2 to 0, so the picture read back at the end is 0 only if the edit was written.
        pictureBox->setCurrentIndex(0);
        editor->actionSave()->trigger();
    });
    list.actionEdit()->trigger();
    QVERIFY(watchdog.fired());

    QCOMPARE(list.view()->currentKey(), id);
    const PictureListRow row = Family::table().row(m_fixture->db, id);
    QCOMPARE(row.title, QStringLiteral("علی آقا"));
    QCOMPARE(row.picture, 0);
}

// Tag 4 is used by one transaction. After the delete that transaction must still exist, with NULL
// in TagId, and the list must be down from five rows to four.
void TestPictureListWindows::deleteTagClearsItsTransactions()
{
    m_fixture->db.exec(QStringLiteral("INSERT INTO Transactions (TransTitle, TagId) VALUES ('x', '4')"));
    TagsWindow list(m_fixture->context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(list.view()->locate(QStringLiteral("4")));
    QCOMPARE(list.view()->currentItem()->text(1), QStringLiteral("گروه قرمز"));

    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    list.actionDel()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             QStringList{QStringLiteral("آیا مایل به حذف رکورد جاری هستید؟")});
    QCOMPARE(list.view()->rowCount(), 4);
    QVERIFY(!list.view()->locate(QStringLiteral("4")));
    QSqlQuery query = m_fixture->db.exec(QStringLiteral("SELECT TagId FROM Transactions"));
    QVERIFY(query.next());
    QVERIFY(query.value(0).isNull());
}

void TestPictureListWindows::failedDeleteKeepsRowAndTransactions_data()
{
    QTest::addColumn<bool>("tags");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");

    QTest::newRow("tag") << true << QStringLiteral("Tags") << QStringLiteral("TagId");
    QTest::newRow("family member") << false << QStringLiteral("Family") << QStringLiteral("FamilyId");
}

void TestPictureListWindows::failedDeleteKeepsRowAndTransactions()
{
    QFETCH(bool, tags);
    QFETCH(QString, table);
    QFETCH(QString, column);

    Database &db = m_fixture->db;
    // Tag 4 is there from the start, while a family member has to be inserted first and brings its
    // own key.
    const QString id = tags ? QStringLiteral("4") : Family::table().insert(db, QStringLiteral("علی"), 2);
    // A column name cannot be bound, so it is put in with arg(); the key is a value and is bound.
    db.exec(QStringLiteral("INSERT INTO Transactions (TransTitle, %1) VALUES ('x', ?)").arg(column), {id});
    // The transactions are cleared first; the row itself then cannot go, so the whole delete
    // must be undone.
    db.exec(
        QStringLiteral("CREATE TRIGGER keepRow BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'kept'); END")
            .arg(table));
    std::unique_ptr<ListWindowBase> list;
    if (tags)
        list = std::make_unique<TagsWindow>(m_fixture->context);
    else
        list = std::make_unique<FamilyWindow>(m_fixture->context);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    // Counted before the delete because the two cases differ: five tags, one family member.
    const int rows = list->view()->rowCount();
    QVERIFY(list->view()->locate(id));

    // Answers are taken in the order queued: Yes for the question, Ok for the error message that
    // follows.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    list->actionDel()->trigger();
    // A failed delete says that deleting failed, not saving, and why.
    const QStringList shown = MessageDlgRtlSeam::shownTexts();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0), QStringLiteral("آیا مایل به حذف رکورد جاری هستید؟"));
    QVERIFY2(shown.at(1).startsWith(QStringLiteral("بروز خطا در حذف اطلاعات\n")), qPrintable(shown.at(1)));
    QVERIFY2(shown.at(1).contains(QStringLiteral("kept")), qPrintable(shown.at(1)));
    QCOMPARE(list->view()->rowCount(), rows);
    QVERIFY(list->view()->locate(id));
    // Had only the row's delete been rejected, with the clearing left in place, this would read
    // NULL instead of the key.
    QSqlQuery query = db.exec(QStringLiteral("SELECT %1 FROM Transactions").arg(column));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), id);
}

// Saves twice to meet two different refusals. With no title the save stops at the message asking
// for one; with a title it reaches the dropped table and fails there. The typed text must survive.
void TestPictureListWindows::failedSaveKeepsTheEditorOpen()
{
    TagsWindow list(m_fixture->context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Dropped only after the list is shown, since the list needs the table to read its rows.
    m_fixture->db.exec(QStringLiteral("DROP TABLE Tags"));

    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<TagEditor *>(modal);
        QVERIFY(editor);
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        editor->actionSave()->trigger();
        typeText(editor->titleEdit(), QStringLiteral("سفر"));
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        editor->actionSave()->trigger();
        QCOMPARE(MessageDlgRtlSeam::shownTexts(),
                 (QStringList{QStringLiteral("عنوان برچسب حتما باید وارد شده باشد"),
                              QStringLiteral("بروز خطا در ذخیره اطلاعات")}));
        QVERIFY(editor->isVisible());
        QVERIFY(!editor->saved());
        QCOMPARE(editor->titleEdit()->text(), QStringLiteral("سفر"));
        editor->actionCancel()->trigger();
    });
    list.actionNew()->trigger();
    QVERIFY(watchdog.fired());
    // The rows read before the drop are still listed; nothing was added or lost.
    QCOMPARE(list.view()->rowCount(), 5);
}

QTEST_MAIN(TestPictureListWindows)
#include "tst_picturelistwindows.moc"
