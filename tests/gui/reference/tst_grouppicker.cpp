#include "ModalWatchdog.h"
#include "ReferenceGuiFixture.h"
#include "forms/reference/GroupEditor.h"
#include "forms/reference/GroupPicker.h"
#include "ui/EntryEdit.h"
#include "ui/RowView.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
EntryEdit *searchBox(const GroupPicker &picker)
{
    return namedChild<EntryEdit>(&picker, "edtSearch");
}

RowView *tree(const GroupPicker &picker)
{
    return namedChild<RowView>(&picker, "tvGroups");
}

QPushButton *button(const GroupPicker &picker, const char *name)
{
    return namedChild<QPushButton>(&picker, name);
}
} // namespace

// The group picker as a user drives it: a search that runs on leaving the box and steps
// through its hits with the previous/next buttons, Enter choosing while the tree has the focus,
// an empty tree choosing nothing, and a new group selected but not chosen.
class TestChooseGroups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void searchStepsThroughHits();
    void searchWithoutHitsWarnsAndKeepsHits();
    void enterChoosesOnlyFromTheTree();
    void approveOnEmptyTreeDoesNothing();
    void newGroupIsSelectedNotChosen();

private:
    void addGroup(int code, const QString &type, const QString &title, int parent);
    void search(GroupPicker &picker, const QString &text);

    std::unique_ptr<ReferenceGuiFixture> m_fixture;
};

void TestChooseGroups::initTestCase()
{
    ReferenceGuiFixture::setUpApplication();
}

void TestChooseGroups::init()
{
    m_fixture = std::make_unique<ReferenceGuiFixture>();
}

void TestChooseGroups::cleanup()
{
    m_fixture.reset();
}

void TestChooseGroups::addGroup(int code, const QString &type, const QString &title, int parent)
{
    m_fixture->db.exec(
        QStringLiteral(R"(INSERT INTO "Groups" (GrpCode, GrpTitle, GrpType, Parent) VALUES (?, ?, ?, ?))"),
        {code, title, type, parent});
}

// Types into the search box and leaves it for the tree, which runs the search.
void TestChooseGroups::search(GroupPicker &picker, const QString &text)
{
    searchBox(picker)->setFocus();
    searchBox(picker)->clear();
    typeText(searchBox(picker), text);
    tree(picker)->setFocus();
}

void TestChooseGroups::searchStepsThroughHits()
{
    addGroup(1, QStringLiteral("0"), QStringLiteral("خوراک"), 0);
    addGroup(2, QStringLiteral("0"), QStringLiteral("کرایه خانه"), 0);
    addGroup(3, QStringLiteral("0"), QStringLiteral("ماشین"), 0);
    addGroup(4, QStringLiteral("0"), QStringLiteral("كرايه پارکینگ"), 3);
    addGroup(5, QStringLiteral("1"), QStringLiteral("کرایه مغازه"), 0);
    addGroup(6, QStringLiteral("0"), QStringLiteral("کرایه تاکسی"), 3);

    GroupPicker picker(m_fixture->context);
    picker.setGroupType(QStringLiteral("0"));
    QVERIFY(showActive(&picker));
    QVERIFY(!button(picker, "btnPrior")->isEnabled());
    QVERIFY(!button(picker, "btnNext")->isEnabled());

    // Typed with the Persian letters, it also finds the title written with the Arabic ones;
    // the income group is not of this tree.
    search(picker, QStringLiteral("کرایه"));
    QCOMPARE(tree(picker)->currentKey(), QStringLiteral("2"));
    QVERIFY(!button(picker, "btnPrior")->isEnabled());
    QVERIFY(button(picker, "btnNext")->isEnabled());

    QTest::mouseClick(button(picker, "btnNext"), Qt::LeftButton);
    QCOMPARE(tree(picker)->currentKey(), QStringLiteral("4"));
    QVERIFY(tree(picker)->currentItem()->parent()->isExpanded());
    QVERIFY(button(picker, "btnPrior")->isEnabled());
    QVERIFY(button(picker, "btnNext")->isEnabled());

    QTest::mouseClick(button(picker, "btnNext"), Qt::LeftButton);
    QCOMPARE(tree(picker)->currentKey(), QStringLiteral("6"));
    QVERIFY(button(picker, "btnPrior")->isEnabled());
    QVERIFY(!button(picker, "btnNext")->isEnabled());

    QTest::mouseClick(button(picker, "btnPrior"), Qt::LeftButton);
    QCOMPARE(tree(picker)->currentKey(), QStringLiteral("4"));

    // A single hit leaves both buttons disabled.
    search(picker, QStringLiteral("خوراک"));
    QCOMPARE(tree(picker)->currentKey(), QStringLiteral("1"));
    QVERIFY(!button(picker, "btnPrior")->isEnabled());
    QVERIFY(!button(picker, "btnNext")->isEnabled());
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
}

void TestChooseGroups::searchWithoutHitsWarnsAndKeepsHits()
{
    addGroup(1, QStringLiteral("0"), QStringLiteral("کرایه خانه"), 0);
    addGroup(2, QStringLiteral("0"), QStringLiteral("کرایه ماشین"), 0);

    GroupPicker picker(m_fixture->context);
    picker.setGroupType(QStringLiteral("0"));
    QVERIFY(showActive(&picker));
    search(picker, QStringLiteral("کرایه"));
    QVERIFY(button(picker, "btnNext")->isEnabled());

    MessageDlgRtlSeam::queueAnswer(mrOk);
    search(picker, QStringLiteral("هتل"));
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{QStringLiteral("هيچ گروهي يافت نشد!")});
    // The earlier hits are still there to step through.
    QTest::mouseClick(button(picker, "btnNext"), Qt::LeftButton);
    QCOMPARE(tree(picker)->currentKey(), QStringLiteral("2"));
}

void TestChooseGroups::enterChoosesOnlyFromTheTree()
{
    addGroup(1, QStringLiteral("1"), QStringLiteral("حقوق"), 0);
    addGroup(2, QStringLiteral("1"), QStringLiteral("پاداش"), 1);

    GroupPicker picker(m_fixture->context);
    picker.setGroupType(QStringLiteral("1"));
    QVERIFY(showActive(&picker));

    // Enter in the search box moves on; it does not choose.
    searchBox(picker)->setFocus();
    QVERIFY(!button(picker, "btnApprove")->isDefault());
    QTest::keyClick(searchBox(picker), Qt::Key_Return);
    QVERIFY(!picker.approved());

    tree(picker)->setFocus();
    QVERIFY(button(picker, "btnApprove")->isDefault());
    tree(picker)->locate(QStringLiteral("2"));
    QTest::keyClick(tree(picker), Qt::Key_Return);
    QVERIFY(picker.approved());
    QCOMPARE(picker.selectedGroupCode(), QStringLiteral("2"));
    QCOMPARE(picker.selectedGroupTitle(), QStringLiteral("پاداش"));
}

void TestChooseGroups::approveOnEmptyTreeDoesNothing()
{
    addGroup(1, QStringLiteral("1"), QStringLiteral("حقوق"), 0);
    GroupPicker picker(m_fixture->context);
    picker.setGroupType(QStringLiteral("0"));
    QVERIFY(showActive(&picker));
    QCOMPARE(tree(picker)->rowCount(), 0);

    picker.actionApprove->trigger();
    QVERIFY(!picker.approved());
    QVERIFY(picker.isVisible());
}

void TestChooseGroups::newGroupIsSelectedNotChosen()
{
    addGroup(7, QStringLiteral("0"), QStringLiteral("خوراک"), 0);
    addGroup(12, QStringLiteral("1"), QStringLiteral("حقوق"), 0);

    GroupPicker picker(m_fixture->context);
    picker.setGroupType(QStringLiteral("0"));
    QVERIFY(showActive(&picker));

    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<GroupEditor *>(modal);
        QVERIFY(editor);
        QCOMPARE(editor->selectedGroupCode(), QStringLiteral("7"));
        auto *underSelected = namedChild<QRadioButton>(editor, "rbParent");
        QVERIFY(underSelected->isEnabled());
        underSelected->setChecked(true);
        typeText(namedChild<EntryEdit>(editor, "edtName"), QStringLiteral("نان"));
        editor->actionSave->trigger();
    });
    picker.actionNew->trigger();
    QVERIFY(watchdog.fired());

    QCOMPARE(tree(picker)->currentKey(), QStringLiteral("13"));
    QCOMPARE(tree(picker)->currentItem()->parent()->text(0), QStringLiteral("خوراک"));
    QVERIFY(!picker.approved());
}

QTEST_MAIN(TestChooseGroups)
#include "tst_grouppicker.moc"
