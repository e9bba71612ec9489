#include "../reference/ReferenceGuiFixture.h"
#include "ModalWatchdog.h"
#include "calendar/Clock.h"
#include "core/WriteRefused.h"
#include "core/units/UnitPrices.h"
#include "core/units/UnitStore.h"
#include "forms/units/UnitPriceEditor.h"
#include "forms/units/UnitPricesWindow.h"
#include "ui/EntryEdit.h"
#include "ui/RowView.h"
#include "ui/SolarDateEdit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// The grid's rows as "date=price" text, top to bottom.
QStringList shownPrices(const RowView &view)
{
    QStringList rows;
    for (int row = 0; row < view.topLevelItemCount(); ++row)
        rows << view.topLevelItem(row)->text(0) + u'=' + view.topLevelItem(row)->text(1);
    return rows;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

// The prices grid of a unit: newest first, a unit chosen at the top, a price added, edited and
// deleted through its editor, and the CSV import through the file dialog: every row saved and counted,
// or with one bad line nothing saved and the engine's message shown.
class TestUnitPricesWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReferenceGuiFixture::setUpApplication(); }
    void init();
    void cleanup();

    void pricesOfTheChosenUnitNewestFirst();
    void addAndEditAPrice();
    void importThroughTheFileDialog();
    void importWithABadLineSavesNothing();

private:
    std::unique_ptr<ReferenceGuiFixture> m_fixture;
    qint64 m_dollar = -1;
    qint64 m_coin = -1;
};

void TestUnitPricesWindow::init()
{
    m_fixture = std::make_unique<ReferenceGuiFixture>();
    Clock::setFixedNow(QDateTime(QDate(2024, 8, 1), QTime(12, 0))); // 1403/05/11
    m_dollar = UnitStore::add(m_fixture->db, u"دلار"_s, u"$"_s, 2);
    m_coin = UnitStore::add(m_fixture->db, u"سکه امامی"_s, u"سکه"_s, 0);
}

void TestUnitPricesWindow::cleanup()
{
    m_fixture.reset();
    Clock::setFixedNow({});
}

void TestUnitPricesWindow::pricesOfTheChosenUnitNewestFirst()
{
    Database &db = m_fixture->db;
    UnitPrices::set(db, m_dollar, u"1403/01/15"_s, 600000);
    UnitPrices::set(db, m_dollar, u"1403/05/01"_s, 610000);
    UnitPrices::set(db, m_dollar, u"1402/12/29"_s, 590000);
    UnitPrices::set(db, m_coin, u"1403/05/01"_s, 450000000);

    UnitPricesWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *units = namedChild<QComboBox>(&window, "cbUnit");
    // The rial is what prices are counted in: it is not offered.
    QCOMPARE(units->count(), 2);
    QCOMPARE(units->findText(u"ریال"_s), -1);
    window.setUnitId(m_dollar);
    QCOMPARE(shownPrices(*window.view()),
             (QStringList{u"1403/05/01=610,000"_s, u"1403/01/15=600,000"_s, u"1402/12/29=590,000"_s}));
    window.setUnitId(m_coin);
    QCOMPARE(shownPrices(*window.view()), QStringList{u"1403/05/01=450,000,000"_s});
}

void TestUnitPricesWindow::addAndEditAPrice()
{
    UnitPricesWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setUnitId(m_coin);
    QVERIFY(!window.actionEdit()->isEnabled());

    ModalWatchdog adding;
    adding.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<UnitPriceEditor *>(modal);
        QVERIFY(editor);
        QCOMPARE(namedChild<QLabel>(editor, "lblUnit")->text(), u"سکه امامی"_s);
        // A new price is dated today.
        QCOMPARE(namedChild<SolarDateEdit>(editor, "edtPriceDate")->text().value_or(QString()),
                 u"1403/05/11"_s);
        auto *price = namedChild<EntryEdit>(editor, "edtPrice");
        price->setFocus();
        typeText(price, u"452000000"_s);
        editor->actionSave()->trigger();
    });
    window.actionNew()->trigger();
    QVERIFY(adding.fired());
    QCOMPARE(UnitPrices::priceOn(m_fixture->db, m_coin, u"1403/05/11"_s), std::optional<double>(452000000));
    QCOMPARE(window.view()->currentKey(), u"1403/05/11"_s);

    ModalWatchdog editing;
    editing.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<UnitPriceEditor *>(modal);
        QVERIFY(editor);
        // The date is the price's key: it stays.
        QVERIFY(!namedChild<SolarDateEdit>(editor, "edtPriceDate")->isEnabled());
        auto *price = namedChild<EntryEdit>(editor, "edtPrice");
        QCOMPARE(price->numericValue(), std::optional<double>(452000000));
        price->setText(u"455000000"_s);
        editor->actionSave()->trigger();
    });
    window.actionEdit()->trigger();
    QVERIFY(editing.fired());
    QCOMPARE(UnitPrices::list(m_fixture->db, m_coin).size(), 1);
    QCOMPARE(shownPrices(*window.view()), QStringList{u"1403/05/11=455,000,000"_s});

    // Deleted once the user says yes.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    window.actionDel()->trigger();
    QCOMPARE(
        MessageDlgRtlSeam::shownTexts(),
        QStringList{u"آیا می‌خواهید نرخ تاریخ 1403/05/11 را حذف کنید؟"_s});
    QVERIFY(UnitPrices::list(m_fixture->db, m_coin).isEmpty());
    QCOMPARE(window.view()->rowCount(), 0);
    QVERIFY(!window.actionEdit()->isEnabled());
}

void TestUnitPricesWindow::importThroughTheFileDialog()
{
    const QString path = m_fixture->env.filePath(u"dollar.csv"_s);
    writeFile(path, "1403/05/01,610000\n1403/05/02,612500\n1403/05/03,611000\n");

    UnitPricesWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setUnitId(m_dollar);

    ModalWatchdog choosing;
    choosing.whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        // The user goes to the folder first; until its list shows the folder's files the
        // dialog still has the folder itself selected, which would win over a typed name.
        const QString folder = QFileInfo(path).absolutePath();
        dialog->setDirectory(folder);
        auto *list = dialog->findChild<QAbstractItemView *>(u"listView"_s);
        QVERIFY(list);
        QTRY_COMPARE(list->rootIndex().data(QFileSystemModel::FilePathRole).toString(), folder);
        QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) > 0);
        auto *nameBox = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
        QVERIFY(nameBox);
        nameBox->clear();
        typeText(nameBox, QFileInfo(path).fileName());
        // While the dialog settles it may mark an entry of its list; the user would click into
        // the empty part of the list to drop it, and so does the test.
        QTRY_VERIFY((list->clearSelection(), dialog->selectedFiles() == QStringList{path}));
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    window.actionImport()->trigger();
    QVERIFY(choosing.fired());
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{u"3 نرخ ذخیره شد."_s});
    QCOMPARE(shownPrices(*window.view()),
             (QStringList{u"1403/05/03=611,000"_s, u"1403/05/02=612,500"_s, u"1403/05/01=610,000"_s}));
}

void TestUnitPricesWindow::importWithABadLineSavesNothing()
{
    Database &db = m_fixture->db;
    UnitPrices::set(db, m_dollar, u"1403/04/01"_s, 600000);
    const QString path = m_fixture->env.filePath(u"bad.csv"_s);
    // The second line's date is no Solar Hijri date: no month has 32 days.
    writeFile(path, "1403/05/01,610000\n1403/05/32,612500\n1403/05/03,611000\n");
    QString expected;
    try {
        UnitPrices::importCsv(db, m_dollar, path);
    } catch (const WriteRefused &refused) {
        expected = refused.message();
    }
    QVERIFY(!expected.isEmpty());

    UnitPricesWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setUnitId(m_dollar);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    window.importFile(path);
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{expected});
    QCOMPARE(UnitPrices::list(db, m_dollar).size(), 1);
    QCOMPARE(shownPrices(*window.view()), QStringList{u"1403/04/01=600,000"_s});
}

QTEST_MAIN(TestUnitPricesWindow)
#include "tst_unitpriceswindow.moc"
