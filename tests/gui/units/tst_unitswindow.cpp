/*
 * Drives the units list and its editor through their own actions and compares what they show with
 * what UnitStore holds. Each test works on the fixture's database and context, and seeds units
 * through UnitStore before opening a window. Expected refusal texts are obtained by making the
 * same refused call directly on the engine. Dialogs are handled by preparation: a ModalWatchdog
 * callback fills the editor and queued answers serve the message boxes, so both must be set up
 * before the action is triggered.
 */
#include "../reference/ReferenceGuiFixture.h"
#include "ModalWatchdog.h"
#include "core/WriteRefused.h"
#include "core/reference/Accounts.h"
#include "core/units/AccountUnit.h"
#include "core/units/UnitStore.h"
#include "forms/units/UnitEditor.h"
#include "forms/units/UnitsWindow.h"
#include "ui/EntryEdit.h"
#include "ui/RowView.h"

#include <QAction>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {
// What the engine says when it refuses to add this unit; the window must show the same words.
QString refusalOfAdd(Database &db, const QString &name, const QString &symbol, int decimals)
{
    try {
        // Control gets past this call only if the engine accepts the unit; qFatal then aborts the
        // run, since there would be no expected text to compare with.
        UnitStore::add(db, name, symbol, decimals);
    } catch (const WriteRefused &refused) {
        return refused.message();
    }
    qFatal("the engine added a unit it should refuse");
}

// Works like refusalOfAdd: the caught message is the result, and a removal that succeeds aborts
// the run. The refused unit must still exist afterwards, because the caller goes on to select it
// in the list.
QString refusalOfRemove(Database &db, qint64 id)
{
    try {
        UnitStore::remove(db, id);
    } catch (const WriteRefused &refused) {
        return refused.message();
    }
    qFatal("the engine removed a unit it should refuse");
}
} // namespace

// The units list with its editor: the rial first and closed to change, a new unit found again
// by its key, editing, the engine's refusals shown as it words them (and nothing written), and
// a unit an account uses refused on delete.
class TestUnitsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReferenceGuiFixture::setUpApplication(); }
    // Qt Test runs init and cleanup around every test function and every data row, so both refusal
    // rows can add the same dollar without clashing.
    void init() { m_fixture = std::make_unique<ReferenceGuiFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void rialComesFirstAndCannotBeChanged();
    void newUnitThenEdit();
    void editorShowsTheEngineRefusal_data();
    void editorShowsTheEngineRefusal();
    void deleteOfAUnitInUseIsRefused();

private:
    // Held by pointer because the test object is constructed before initTestCase has set up the
    // application. Windows are locals of the tests, so they are gone before cleanup destroys the
    // context they were given.
    std::unique_ptr<ReferenceGuiFixture> m_fixture;
};

void TestUnitsWindow::rialComesFirstAndCannotBeChanged()
{
    UnitStore::add(m_fixture->db, QStringLiteral("دلار"), QStringLiteral("$"), 2);
    UnitsWindow list(m_fixture->context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.windowTitle(), QStringLiteral("واحدها"));
    QCOMPARE(list.view()->rowCount(), 2);
    // Nothing has moved the selection yet, so this also checks that the list opens on its first
    // row. Cell 0 is the name and cell 2 the decimals.
    QCOMPARE(list.view()->currentRow().cells.at(0).text, QStringLiteral("ریال"));
    QCOMPARE(list.view()->currentRow().cells.at(2).text, QStringLiteral("0"));
    QVERIFY(list.actionNew()->isEnabled());
    QVERIFY(!list.actionEdit()->isEnabled());
    QVERIFY(!list.actionDel()->isEnabled());

    // Down to the dollar and back: Edit and Delete follow the row.
    QVERIFY(list.view()->moveNext());
    QCOMPARE(list.view()->currentRow().cells.at(0).text, QStringLiteral("دلار"));
    QVERIFY(list.actionEdit()->isEnabled());
    QVERIFY(list.actionDel()->isEnabled());
    QVERIFY(list.view()->movePrior());
    QVERIFY(!list.actionEdit()->isEnabled());
    // A double click on the rial opens nothing.
    list.view()->itemDoubleClicked(list.view()->topLevelItem(0), 0);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestUnitsWindow::newUnitThenEdit()
{
    UnitsWindow list(m_fixture->context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    ModalWatchdog adding;
    // A failed check inside the callback returns from the lambda only; the test function itself
    // carries on after the trigger.
    adding.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<UnitEditor *>(modal);
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("واحدها [ جدید ] "));
        typeText(namedChild<EntryEdit>(editor, "edtUnitName"), QStringLiteral("گرم طلا"));
        typeText(namedChild<EntryEdit>(editor, "edtUnitSymbol"), QStringLiteral("گرم"));
        namedChild<QSpinBox>(editor, "edtUnitDecimals")->setValue(3);
        editor->actionSave()->trigger();
    });
    list.actionNew()->trigger();
    // Without this, an editor that never opened would leave the checks in the callback unrun.
    QVERIFY(adding.fired());

    // The key is read without moving the selection, so the new unit's row must already be the
    // current one after saving.
    const qint64 id = list.view()->currentKey().toLongLong();
    const std::optional<Unit> gram = UnitStore::find(m_fixture->db, id);
    QVERIFY(gram);
    QCOMPARE(gram->name, QStringLiteral("گرم طلا"));
    QCOMPARE(gram->symbol, QStringLiteral("گرم"));
    QCOMPARE(gram->decimals, 3);
    QCOMPARE(list.view()->currentRow().cells.at(2).text, QStringLiteral("3"));

    ModalWatchdog editing;
    editing.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<UnitEditor *>(modal);
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("واحدها [ ویرایش ] "));
        auto *name = namedChild<EntryEdit>(editor, "edtUnitName");
        QCOMPARE(name->text(), QStringLiteral("گرم طلا"));
        QCOMPARE(namedChild<QSpinBox>(editor, "edtUnitDecimals")->value(), 3);
        name->setText(QStringLiteral("طلای ۱۸ عیار"));
        namedChild<QSpinBox>(editor, "edtUnitDecimals")->setValue(2);
        editor->actionSave()->trigger();
    });
    list.actionEdit()->trigger();
    QVERIFY(editing.fired());
    // The same key after saving shows that the edit changed the existing unit and kept its row
    // selected.
    QCOMPARE(list.view()->currentKey().toLongLong(), id);
    QCOMPARE(UnitStore::find(m_fixture->db, id)->name, QStringLiteral("طلای ۱۸ عیار"));
    QCOMPARE(UnitStore::find(m_fixture->db, id)->decimals, 2);
}

void TestUnitsWindow::editorShowsTheEngineRefusal_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty name") << QString();
    // Duplicate because the test itself adds this name first; the symbols differ ("$" and "x"), so
    // the name is what clashes.
    QTest::newRow("duplicate name") << QStringLiteral("دلار");
}

void TestUnitsWindow::editorShowsTheEngineRefusal()
{
    QFETCH(QString, name);
    Database &db = m_fixture->db;
    UnitStore::add(db, QStringLiteral("دلار"), QStringLiteral("$"), 2);
    // Counted after the dollar is added but before either refused attempt, so the final comparison
    // covers the direct call as well as the editor's save.
    const int before = int(UnitStore::all(db).size());
    const QString expected = refusalOfAdd(db, name, QStringLiteral("x"), 0);

    UnitEditor editor(m_fixture->context);
    QVERIFY(showActive(&editor));
    auto *nameEdit = namedChild<EntryEdit>(&editor, "edtUnitName");
    nameEdit->setText(name);
    namedChild<EntryEdit>(&editor, "edtUnitSymbol")->setText(QStringLiteral("x"));
    // Focus is put on the symbol on purpose: finding it on the name after the save proves that the
    // editor moved it there.
    namedChild<EntryEdit>(&editor, "edtUnitSymbol")->setFocus();
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    editor.actionSave()->trigger();
    // Comparing the whole list also checks that exactly one message was shown.
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{expected});
    QCOMPARE(QApplication::focusWidget(), nameEdit);
    QVERIFY(editor.isVisible());
    QVERIFY(!editor.saved());
    QCOMPARE(int(UnitStore::all(db).size()), before);
}

void TestUnitsWindow::deleteOfAUnitInUseIsRefused()
{
    Database &db = m_fixture->db;
    const qint64 dollar = UnitStore::add(db, QStringLiteral("دلار"), QStringLiteral("$"), 2);
    const qint64 coin = UnitStore::add(db, QStringLiteral("سکه امامی"), QStringLiteral("سکه"), 0);
    const QString cash = Accounts::insertAccount(db, {QStringLiteral("صندوق ارزی"), {}, 1, 0, false});
    // This link is what puts the dollar in use; the coin gets none and so can be deleted later.
    AccountUnit::setAccountUnit(db, cash, dollar);
    const QString expected = refusalOfRemove(db, dollar);

    UnitsWindow list(m_fixture->context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Delete acts on the current row, so the unit is selected first; keys are looked up as text,
    // hence the conversion of the id.
    QVERIFY(list.view()->locate(QString::number(dollar)));
    // Answers are used in order: Yes to the confirmation, then Ok to the refusal, which is why the
    // refusal is the second text shown.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    list.actionDel()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts().size(), 2);
    QCOMPARE(MessageDlgRtlSeam::shownTexts().at(1), expected);
    QVERIFY(UnitStore::find(db, dollar));

    // The coin no account uses goes once the user says yes.
    QVERIFY(list.view()->locate(QString::number(coin)));
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    list.actionDel()->trigger();
    QVERIFY(!UnitStore::find(db, coin));
    // Rial, dollar and coin made three rows; with the coin gone, two remain.
    QCOMPARE(list.view()->rowCount(), 2);
}

// The class is declared in this .cpp file, so the moc output included below has to come after it.
QTEST_MAIN(TestUnitsWindow)
#include "tst_unitswindow.moc"
