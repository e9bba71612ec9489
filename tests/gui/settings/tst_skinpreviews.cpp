// Draws the main window of a small household in every skin. Each drawing must show the skin on
// the window itself (its menu bar in the skin's accent colour). With KVR_SKIN_PREVIEW_DIR set
// (scripts/make-skin-previews.sh) the drawings are also written there, half size, as the
// previews of the settings window.
#include "../../core/LedgerFixture.h"
#include "TestShell.h"

#include "app/MainWindow.h"
#include "calendar/Clock.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "core/Settings.h"
#include "forms/ledger/LedgerModel.h"
#include "forms/ledger/LedgerView.h"
#include "ui/ColorText.h"
#include "ui/MessageDlgRtl.h"
#include "ui/skins/SkinCatalogue.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_SkinPreviews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { Clock::setFixedNow({}); }
    void mainWindowInEverySkin();
};

void tst_SkinPreviews::initTestCase()
{
    setUpApplicationLook();
    Clock::setFixedNow(LedgerFixture::today());
}

void tst_SkinPreviews::mainWindowInEverySkin()
{
    TestShell shell(OpenDatabase::No);
    MessageDlgRtlSeam::reset();
    {
        Database db;
        shell.env.openDatabase(db);
        LedgerFixture::fill(db);
    }
    Settings::setValue(Settings::Key::DefaultAccount, LedgerFixture::AccountA);
    // The ledger's colours, so that each preview shows how coloured rows read in its skin.
    const QColor paid(0xFF, 0xD8, 0xD8);
    const QColor received(0xD8, 0xF0, 0xD8);
    Settings::setValue(Settings::Key::PayeeColor, ColorToHexText(paid));
    Settings::setValue(Settings::Key::ReceiveColor, ColorToHexText(received));
    InstanceLock lock(dataFolder());
    MainWindow main(shell.context, lock);
    QCOMPARE(main.startUp(), MainWindow::StartResult::Ready);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const QString folder = qEnvironmentVariable("KVR_SKIN_PREVIEW_DIR");
    QSet<QRgb> menuColours;
    for (int i = 0; i < SkinCatalogue::SkinCount; ++i) {
        QVERIFY(SkinCatalogue::apply(i));
        main.readPreferences();
        main.ledger()->reloadLedger();
        QApplication::processEvents();
        const QImage picture = main.grab().toImage();
        const QPoint inMenuBar = main.menuBar()->geometry().bottomLeft() + QPoint(4, -3);
        const QColor menu = picture.pixelColor(inMenuBar);
        // The bar is shaded top to bottom; its last lines are the accent itself.
        const SkinLook look = SkinCatalogue::look(i);
        QVERIFY2(
            std::abs(menu.lightness() - look.accent.lightness()) < 24,
            qPrintable(u"skin %1: menu bar %2, accent %3"_s.arg(i).arg(menu.name(), look.accent.name())));
        menuColours << menu.rgb();
        // Coloured rows are there (a transfer never is), with text dark enough to read on them.
        const QAbstractItemModel &rows = main.ledger()->model();
        QSet<QRgb> rowColours;
        for (int row = 0; row < rows.rowCount(); ++row) {
            const QModelIndex cell = rows.index(row, 0);
            const QVariant fill = cell.data(Qt::BackgroundRole);
            if (!fill.isValid())
                continue;
            rowColours << fill.value<QColor>().rgb();
            QCOMPARE(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        }
        QCOMPARE(rowColours, (QSet<QRgb>{paid.rgb(), received.rgb()}));
        if (!folder.isEmpty()) {
            const QImage preview = picture.scaled(432, 297, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QVERIFY(preview.save(QDir(folder).filePath(u"skin%1.png"_s.arg(i, 2, 10, QLatin1Char('0')))));
        }
    }
    QVERIFY(menuColours.size() >= 10);
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
}

QTEST_MAIN(tst_SkinPreviews)
#include "tst_skinpreviews.moc"
