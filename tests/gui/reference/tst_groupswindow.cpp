/*
 * Tests the group tree window together with the editor it opens, on a new database for each test.
 * A test adds groups by SQL, shows the window, selects a row by its code and triggers an action;
 * withEditor() runs the test's steps inside the modal editor and makes sure it closes. Outcomes
 * are checked in the tree, in the stored groups and in the message texts recorded by
 * MessageDlgRtlSeam. Groups must be added before the window is shown, and answers to messages
 * queued before the action that raises them.
 */
#include "ModalWatchdog.h"
#include "ReferenceGuiFixture.h"
#include "core/reference/Groups.h"
#include "forms/reference/GroupsWindow.h"
#include "ui/EntryEdit.h"
#include "ui/GroupEditor.h"
#include "ui/RowView.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {
// The group editor's controls, found by their design names.
struct EditorControls
{
    // Looks the controls up once. The pointers belong to the editor, so this object must not be
    // used after the editor is gone.
    explicit EditorControls(const GroupEditor *editor)
        : placement(namedChild<QGroupBox>(editor, "gbPlacement")),
          root(namedChild<QRadioButton>(editor, "rbRoot")),
          underSelected(namedChild<QRadioButton>(editor, "rbParent")),
          rootStatus(namedChild<QLabel>(editor, "lblRootStatus")),
          underSelectedStatus(namedChild<QLabel>(editor, "lblParentStatus")),
          title(namedChild<EntryEdit>(editor, "edtName"))
    {
    }

    QGroupBox *placement;
    QRadioButton *root;
    QRadioButton *underSelected;
    QLabel *rootStatus;
    QLabel *underSelectedStatus;
    EntryEdit *title;
};
} // namespace

// The group tree with its editor: what the placement choices offer and say, where a new group
// lands, renames that never move, deletes refused while a group has sub-groups, and a failed
// save that keeps the editor open.
class TestGroupsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstGroupGoesToTheRoot();
    void newGroupPlacement_data();
    void newGroupPlacement();
    void renameKeepsThePlace();
    void deleteRefusedWithSubGroupsThenSelectsParent();
    void failedSaveKeepsTheEditorOpen();
    void treeIsMirrored();

private:
    // Writes the row directly with a code of the test's choosing, always as type '0'; parent 0
    // means the root. No editor check is involved, so the tree can be set up in any shape.
    void addGroup(int code, const QString &title, int parent);
    // Runs the editor that the action opens through `drive`, then returns.
    void withEditor(QAction *action, const std::function<void(GroupEditor *, const EditorControls &)> &drive);

    std::unique_ptr<ReferenceGuiFixture> m_fixture;
};

void TestGroupsWindow::initTestCase()
{
    ReferenceGuiFixture::setUpApplication();
}

void TestGroupsWindow::init()
{
    m_fixture = std::make_unique<ReferenceGuiFixture>();
}

void TestGroupsWindow::cleanup()
{
    m_fixture.reset();
}

void TestGroupsWindow::addGroup(int code, const QString &title, int parent)
{
    m_fixture->db.exec(
        QStringLiteral(R"(INSERT INTO "Groups" (GrpCode, GrpTitle, GrpType, Parent) VALUES (?, ?, '0', ?))"),
        {code, title, parent});
}

// Triggering the action blocks until the editor closes, so the handler is armed first and does its
// work during trigger(). That also makes it sound to capture drive by reference.
void TestGroupsWindow::withEditor(QAction *action,
                                  const std::function<void(GroupEditor *, const EditorControls &)> &drive)
{
    ModalWatchdog watchdog;
    watchdog.whenModal([&drive](QWidget *modal) {
        auto *editor = qobject_cast<GroupEditor *>(modal);
        QVERIFY(editor);
        drive(editor, EditorControls(editor));
        // A successful save has already hidden the editor. If it is still open, because the save
        // was refused or a check in drive returned early, cancelling it lets trigger() return
        // instead of hanging the test.
        if (editor->isVisible())
            editor->actionCancel()->trigger();
    });
    action->trigger();
    // A failure here returns from this helper only; the calling test carries on with its next
    // line.
    QVERIFY(watchdog.fired());
}

void TestGroupsWindow::firstGroupGoesToTheRoot()
{
    GroupsWindow window(m_fixture->context);
    window.setGroupType(QStringLiteral("0"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("گروه‌های هزینه"));
    // The tree is still empty, so there is no row to edit; the action is enabled once the first
    // group exists.
    QVERIFY(!window.actionEdit()->isEnabled());

    withEditor(window.actionNew(), [](GroupEditor *editor, const EditorControls &controls) {
        QCOMPARE(editor->windowTitle(), QStringLiteral("گروه‌های هزینه [ جدید ] "));
        QVERIFY(controls.root->isChecked());
        // With nothing selected there is no group to go under, which leaves the root as the only
        // place.
        QVERIFY(!controls.underSelected->isEnabled());
        QCOMPARE(controls.rootStatus->text(), QStringLiteral("در سطح ریشه ایجاد شود."));
        typeText(controls.title, QStringLiteral("خوراک"));
        editor->actionSave()->trigger();
    });
    QCOMPARE(window.view()->currentKey(), QStringLiteral("1"));
    QVERIFY(window.actionEdit()->isEnabled());
    // The database stores "0" as the parent of a root group, while the tree gives such a row an
    // empty parentKey.
    QCOMPARE(Groups::listGroups(m_fixture->db, QStringLiteral("0")).first().parent, QStringLiteral("0"));
}

// Each row is one run of newGroupPlacement() on the same tree: group 1 at the root and group 2
// under it. The column names must match the QFETCH names there. Only the chosen placement has a
// status text, so the other one is expected empty.
void TestGroupsWindow::newGroupPlacement_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("underOffered");
    QTest::addColumn<bool>("chooseUnder");
    QTest::addColumn<QString>("rootStatus");
    QTest::addColumn<QString>("parentStatus");
    QTest::addColumn<QString>("parent");

    QTest::newRow("beside a root group")
        << "1" << true << false << QStringLiteral("در سطح ریشه ایجاد شود.") << QString() << "0";
    QTest::newRow("under a root group")
        << "1" << true << true << QString() << QStringLiteral("ایحاد شود در: خوراک") << "1";
    // Group 2 is itself a sub-group, so going under it is not offered and the tree stays two
    // levels deep. The first choice then means the same level as the selection: the new group gets
    // parent 1, not the root.
    QTest::newRow("beside a sub-group")
        << "2" << false << false << QStringLiteral("ایحاد شود در: خوراک") << QString() << "1";
}

void TestGroupsWindow::newGroupPlacement()
{
    QFETCH(QString, selected);
    QFETCH(bool, underOffered);
    QFETCH(bool, chooseUnder);
    QFETCH(QString, rootStatus);
    QFETCH(QString, parentStatus);
    QFETCH(QString, parent);

    addGroup(1, QStringLiteral("خوراک"), 0);
    addGroup(2, QStringLiteral("نان"), 1);
    GroupsWindow window(m_fixture->context);
    window.setGroupType(QStringLiteral("0"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.view()->locate(selected));

    withEditor(window.actionNew(), [&](GroupEditor *editor, const EditorControls &controls) {
        QCOMPARE(controls.underSelected->isEnabled(), underOffered);
        // The first choice is preselected, so only the "under" row has to switch.
        if (chooseUnder)
            controls.underSelected->setChecked(true);
        QCOMPARE(controls.rootStatus->text(), rootStatus);
        QCOMPARE(controls.underSelectedStatus->text(), parentStatus);
        typeText(controls.title, QStringLiteral("میوه"));
        editor->actionSave()->trigger();
    });
    // Codes 1 and 2 are taken, so the new group gets 3, and the tree must have moved to it after
    // the save.
    QCOMPARE(window.view()->currentKey(), QStringLiteral("3"));
    // Translates the stored "0" for the root into the empty key the tree uses; a parent of "1" is
    // compared as it is.
    QCOMPARE(window.view()->currentRow().parentKey, parent == QLatin1String("0") ? QString() : parent);
}

// Editing changes the title alone. The placement box is disabled and its texts are empty, and the
// group must keep both its code and its parent.
void TestGroupsWindow::renameKeepsThePlace()
{
    addGroup(1, QStringLiteral("خوراک"), 0);
    addGroup(2, QStringLiteral("نان"), 1);
    addGroup(3, QStringLiteral("سفر"), 0);
    GroupsWindow window(m_fixture->context);
    window.setGroupType(QStringLiteral("0"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.view()->locate(QStringLiteral("2")));

    withEditor(window.actionEdit(), [](GroupEditor *editor, const EditorControls &controls) {
        QCOMPARE(editor->windowTitle(), QStringLiteral("گروه‌های هزینه [ ویرایش ] "));
        QVERIFY(!controls.placement->isEnabled());
        QVERIFY(controls.rootStatus->text().isEmpty());
        QVERIFY(controls.underSelectedStatus->text().isEmpty());
        QCOMPARE(controls.title->text(), QStringLiteral("نان"));
        // A disabled radio button can still be checked from code. This shows that the save ignores
        // the placement when editing, not merely that the user cannot reach it.
        controls.underSelected->setChecked(true);
        controls.title->setText(QStringLiteral("نان و شیرینی"));
        editor->actionSave()->trigger();
    });
    QCOMPARE(window.view()->currentKey(), QStringLiteral("2"));
    QCOMPARE(window.view()->currentRow().parentKey, QStringLiteral("1"));
    QCOMPARE(window.view()->currentItem()->text(0), QStringLiteral("نان و شیرینی"));
    // Still three groups: the save changed the existing row and did not insert another.
    QCOMPARE(Groups::listGroups(m_fixture->db, QStringLiteral("0")).size(), 3);
}

void TestGroupsWindow::deleteRefusedWithSubGroupsThenSelectsParent()
{
    addGroup(1, QStringLiteral("خوراک"), 0);
    addGroup(2, QStringLiteral("سفر"), 0);
    addGroup(3, QStringLiteral("قطار"), 2);
    GroupsWindow window(m_fixture->context);
    window.setGroupType(QStringLiteral("0"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A group in use is refused before any question: the user is never asked for a delete
    // that cannot be done.
    QVERIFY(window.view()->locate(QStringLiteral("2")));
    // This answers the refusal message. The list compared below holds that one text, which proves
    // that no question came before it.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    window.actionDel()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             (QStringList{
                 QStringLiteral("به دلیل استفاده شدن این رکورد در جداول دیگر، عملیات حذف امکان پذیر نیست!\n"
                                "هنوز 1 زیرگروه از آن استفاده می‌کند.")}));
    // Three rows counts the sub-group as well as the two root groups.
    QCOMPARE(window.view()->rowCount(), 3);

    QVERIFY(window.view()->locate(QStringLiteral("3")));
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    window.actionDel()->trigger();
    QCOMPARE(window.view()->rowCount(), 2);
    // The deleted row was under group 2, so the selection moves to that parent, and the focus is
    // back on the tree for the keyboard.
    QCOMPARE(window.view()->currentKey(), QStringLiteral("2"));
    QCOMPARE(window.focusWidget(), window.view());
}

void TestGroupsWindow::failedSaveKeepsTheEditorOpen()
{
    GroupsWindow window(m_fixture->context);
    window.setGroupType(QStringLiteral("1"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Renamed only after the window has loaded its tree, so opening works and the save is the
    // first step to fail. The next test is not affected, as init() builds a new fixture.
    m_fixture->db.exec(QStringLiteral(R"(ALTER TABLE "Groups" RENAME TO GroupsGone)"));

    withEditor(window.actionNew(), [](GroupEditor *editor, const EditorControls &controls) {
        QCOMPARE(editor->windowTitle(), QStringLiteral("گروه‌های درآمد [ جدید ] "));
        // A blank title is refused first, as a warning.
        controls.title->setText(QStringLiteral("  "));
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        editor->actionSave()->trigger();
        typeText(controls.title, QStringLiteral("حقوق"));
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        editor->actionSave()->trigger();
        // The seam keeps the texts in the order shown: the blank title is caught before the
        // database is touched, and the second save gets as far as the missing table.
        QCOMPARE(MessageDlgRtlSeam::shownTexts(),
                 (QStringList{QStringLiteral("عنوان نمی‌تواند خالی باشد"),
                              QStringLiteral("خطا در ذخیره اطلاعات")}));
        QVERIFY(editor->isVisible());
        QVERIFY(!editor->saved());
        // Trimmed because the box may still hold the two blanks set earlier. What matters is that
        // the typed title survives the failed save.
        QCOMPARE(controls.title->text().trimmed(), QStringLiteral("حقوق"));
    });
}

void TestGroupsWindow::treeIsMirrored()
{
    addGroup(1, QStringLiteral("خوراک"), 0);
    addGroup(2, QStringLiteral("نان"), 1);
    GroupsWindow window(m_fixture->context);
    window.setGroupType(QStringLiteral("0"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Making the sub-group current opens its parent; visualItemRect() gives an empty rectangle for
    // a row hidden under a collapsed one, and the comparison below would mean nothing.
    QVERIFY(window.view()->locate(QStringLiteral("2")));

    // Sub-groups are indented from the right.
    RowView *tree = window.view();
    const QRect root = tree->visualItemRect(tree->topLevelItem(0));
    const QRect child = tree->visualItemRect(tree->topLevelItem(0)->child(0));
    QCOMPARE(tree->layoutDirection(), Qt::RightToLeft);
    // In a mirrored tree the rows start at the right edge, so a sub-group's right side lies
    // exactly one indentation step further left than its parent's.
    QCOMPARE(root.right() - child.right(), tree->indentation());
}

QTEST_MAIN(TestGroupsWindow)
#include "tst_groupswindow.moc"
