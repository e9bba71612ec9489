#include "ModalWatchdog.h"
#include "ReferenceGuiFixture.h"
#include "ui/EntryEdit.h"
#include "ui/GroupEditor.h"
#include "ui/GroupPicker.h"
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

// The group picker as a user drives it: the tree narrowed as the user types to the matching
// groups under their parents, previous/next buttons stepping through the matches, a warning on
// leaving a search that found nothing, Enter choosing while the tree has the focus, an empty
// tree choosing nothing, and a new group selected but not chosen.
class TestGroupPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void searchNarrowsTreeAndStepsThroughHits();
    void searchWithoutHitsEmptiesTreeAndWarnsOnLeaving();
    void enterChoosesOnlyFromTheTree();
    void approveOnEmptyTreeDoesNothing();
    void newGroupIsSelectedNotChosen();

private:
    void addGroup(int code, const QString &type, const QString &title, int parent);
    static void retype(GroupPicker &picker, const QString &text);
    static QStringList shownTree(const GroupPicker &picker);

    std::unique_ptr<ReferenceGuiFixture> m_fixture;
};

void TestGroupPicker::initTestCase()
{
    ReferenceGuiFixture::setUpApplication();
}

void TestGroupPicker::init()
{
    m_fixture = std::make_unique<ReferenceGuiFixture>();
}

void TestGroupPicker::cleanup()
{
    m_fixture.reset();
}

void TestGroupPicker::addGroup(int code, const QString &type, const QString &title, int parent)
{
    m_fixture->db.exec(
        QStringLiteral(R"(INSERT INTO "Groups" (GrpCode, GrpTitle, GrpType, Parent) VALUES (?, ?, ?, ?))"),
        {code, title, type, parent});
}

// Replaces the search text key by key; the focus stays in the box.
void TestGroupPicker::retype(GroupPicker &picker, const QString &text)
{
    searchBox(picker)->setFocus();
    searchBox(picker)->clear();
    typeText(searchBox(picker), text);
}

// The tree as shown, top to bottom: a sub-group as "parent/sub-group".
QStringList TestGroupPicker::shownTree(const GroupPicker &picker)
{
    QStringList shown;
    const RowView *groups = tree(picker);
    for (int i = 0; i < groups->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *root = groups->topLevelItem(i);
        shown << root->text(0);
        for (int k = 0; k < root->childCount(); ++k)
            shown << root->text(0) + u'/' + root->child(k)->text(0);
    }
    return shown;
}

void TestGroupPicker::searchNarrowsTreeAndStepsThroughHits()
{
    addGroup(1, QStringLiteral("0"), QStringLiteral("خوراک"), 0);
    addGroup(2, QStringLiteral("0"), QStringLiteral("کرایه خانه"), 0);
    addGroup(3, QStringLiteral("0"), QStringLiteral("ماشین"), 0);
    addGroup(4, QStringLiteral("0"), QStringLiteral("كرايه پارکینگ"), 3);
    addGroup(5, QStringLiteral("1"), QStringLiteral("کرایه مغازه"), 0);
    addGroup(6, QStringLiteral("0"), QStringLiteral("کرایه تاکسی"), 3);
    const QStringList wholeTree{QStringLiteral("خوراک"), QStringLiteral("کرایه خانه"),
                                QStringLiteral("ماشین"), QStringLiteral("ماشین/كرايه پارکینگ"),
                                QStringLiteral("ماشین/کرایه تاکسی")};

    GroupPicker picker(m_fixture->context);
    picker.setGroupType(QStringLiteral("0"));
    QVERIFY(showActive(&picker));
    QCOMPARE(shownTree(picker), wholeTree);
    QVERIFY(!button(picker, "btnPrior")->isEnabled());
    QVERIFY(!button(picker, "btnNext")->isEnabled());

    // Typed with the Persian letters, it also finds the title written with the Arabic ones; the
    // income group is not of this tree, and "ماشین" stays as the parent of its matching groups.
    retype(picker, QStringLiteral("کرایه"));
    QCOMPARE(shownTree(picker),
             (QStringList{QStringLiteral("کرایه خانه"), QStringLiteral("ماشین"),
                          QStringLiteral("ماشین/كرايه پارکینگ"), QStringLiteral("ماشین/کرایه تاکسی")}));
    QVERIFY(searchBox(picker)->hasFocus());
    QCOMPARE(tree(picker)->currentKey(), QStringLiteral("2"));
    QVERIFY(!button(picker, "btnPrior")->isEnabled());
    QVERIFY(button(picker, "btnNext")->isEnabled());

    // The buttons step through the matches only, passing over the parent shown for them.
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

    // Up and Down in the box walk the rows as shown, the parent included.
    QTest::keyClick(searchBox(picker), Qt::Key_Up);
    QCOMPARE(tree(picker)->currentKey(), QStringLiteral("3"));
    QTest::keyClick(searchBox(picker), Qt::Key_Up);
    QCOMPARE(tree(picker)->currentKey(), QStringLiteral("2"));

    // Typing on narrows further; a single hit leaves both buttons disabled.
    typeText(searchBox(picker), QStringLiteral(" پ"));
    QCOMPARE(shownTree(picker),
             (QStringList{QStringLiteral("ماشین"), QStringLiteral("ماشین/كرايه پارکینگ")}));
    QCOMPARE(tree(picker)->currentKey(), QStringLiteral("4"));
    QVERIFY(!button(picker, "btnPrior")->isEnabled());
    QVERIFY(!button(picker, "btnNext")->isEnabled());

    // An emptied box shows the whole tree again, with nothing to step through.
    searchBox(picker)->clear();
    QCOMPARE(shownTree(picker), wholeTree);
    QVERIFY(!button(picker, "btnPrior")->isEnabled());
    QVERIFY(!button(picker, "btnNext")->isEnabled());
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
}

void TestGroupPicker::searchWithoutHitsEmptiesTreeAndWarnsOnLeaving()
{
    addGroup(1, QStringLiteral("0"), QStringLiteral("کرایه خانه"), 0);
    addGroup(2, QStringLiteral("0"), QStringLiteral("کرایه ماشین"), 0);

    GroupPicker picker(m_fixture->context);
    picker.setGroupType(QStringLiteral("0"));
    QVERIFY(showActive(&picker));
    retype(picker, QStringLiteral("کرایه"));
    QVERIFY(button(picker, "btnNext")->isEnabled());

    // Nothing is said while the user is still typing; the earlier hits are gone with the rows.
    retype(picker, QStringLiteral("هتل"));
    QCOMPARE(tree(picker)->rowCount(), 0);
    QVERIFY(!button(picker, "btnNext")->isEnabled());
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());

    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    tree(picker)->setFocus();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{QStringLiteral("هیچ گروهی یافت نشد!")});
    picker.actionApprove()->trigger();
    QVERIFY(!picker.approved());
    QVERIFY(picker.isVisible());
}

void TestGroupPicker::enterChoosesOnlyFromTheTree()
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

void TestGroupPicker::approveOnEmptyTreeDoesNothing()
{
    addGroup(1, QStringLiteral("1"), QStringLiteral("حقوق"), 0);
    GroupPicker picker(m_fixture->context);
    picker.setGroupType(QStringLiteral("0"));
    QVERIFY(showActive(&picker));
    QCOMPARE(tree(picker)->rowCount(), 0);

    picker.actionApprove()->trigger();
    QVERIFY(!picker.approved());
    QVERIFY(picker.isVisible());
}

void TestGroupPicker::newGroupIsSelectedNotChosen()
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
        editor->actionSave()->trigger();
    });
    picker.actionNew()->trigger();
    QVERIFY(watchdog.fired());

    QCOMPARE(tree(picker)->currentKey(), QStringLiteral("13"));
    QCOMPARE(tree(picker)->currentItem()->parent()->text(0), QStringLiteral("خوراک"));
    QVERIFY(!picker.approved());
}

QTEST_MAIN(TestGroupPicker)
#include "tst_grouppicker.moc"
