// The skin catalogue: its list, applying a skin to every open window, the stored choice after a
// restart, legible colours in every skin, and a preview for each.
#include "TestShell.h"

#include "core/Settings.h"
#include "ui/skins/SkinCatalogue.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// WCAG's relative luminance and contrast ratio: 4.5 is the least for normal text.
double luminance(const QColor &color)
{
    // Undoes the sRGB gamma of one component, linear near black and a power curve above it. The
    // ends stay put, 0 to 0 and 1 to 1, while a middle 0.5 falls to about 0.21.
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
// give 1 and black on white gives 1.05 / 0.05 = 21; the added 0.05 also keeps black from dividing
// by zero.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

class tst_Skins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplicationLook(); }

    void listOrderAndDefault();
    void appliedToEveryOpenWindow();
    void indexBeyondListIgnored_data();
    void indexBeyondListIgnored();
    void storedChoiceAfterRestart_data();
    void storedChoiceAfterRestart();
    void textLegibleInEverySkin_data();
    void textLegibleInEverySkin();
    void darkSkinsAreDark();
    void followSystemTakesTheDesktopScheme();
    void everySkinHasItsPreview();
};

// Stored choices are indexes into this list, so moving an entry would change the skin a user gets
// after a restart.
void tst_Skins::listOrderAndDefault()
{
    const QStringList names = SkinCatalogue::names();
    QCOMPARE(names.size(), 13);
    QCOMPARE(names.first(), u"اپل"_s);
    QCOMPARE(names.at(5), u"مدیا سنتر تیره"_s);
    QCOMPARE(names.at(10), u"تیره"_s);
    QCOMPARE(names.at(SkinCatalogue::DefaultIndex), u"Kelvaro - پیشنهادی"_s);
    QCOMPARE(names.last(), u"پیروی از سیستم"_s);
}

// Open windows of different kinds all change at once, with no restart.
void tst_Skins::appliedToEveryOpenWindow()
{
    QMainWindow main;
    auto *button = new QPushButton(u"دکمه"_s, &main);
    main.setCentralWidget(button);
    main.show();
    QDialog dialog(&main);
    dialog.show();
    // Skin 5 is a dark one between two light ones, so the palette has to turn dark and then light
    // again.
    for (const int index : {1, 5, 11}) {
        QVERIFY(SkinCatalogue::apply(index));
        const SkinLook look = SkinCatalogue::look(index);
        QCOMPARE(main.palette().color(QPalette::Window), look.window);
        QCOMPARE(dialog.palette().color(QPalette::Window), look.window);
        // The button is a child of the main window, so this also shows that the new palette
        // reaches nested widgets.
        QCOMPARE(button->palette().color(QPalette::Highlight), look.highlight);
        QCOMPARE(qApp->styleSheet(), look.styleSheet());
    }
}

void tst_Skins::indexBeyondListIgnored_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    // With thirteen names the last index is 12, which makes 13 the first one beyond the list.
    QTest::newRow("13") << 13;
    QTest::newRow("200") << 200;
}

void tst_Skins::indexBeyondListIgnored()
{
    QFETCH(int, index);
    // A known skin goes on first, so the checks below can tell that a refused index leaves both
    // the applied index and the palette alone.
    QVERIFY(SkinCatalogue::apply(3));
    QVERIFY(!SkinCatalogue::apply(index));
    QCOMPARE(SkinCatalogue::appliedIndex(), 3);
    QCOMPARE(QApplication::palette().color(QPalette::Window), SkinCatalogue::look(3).window);
}

void tst_Skins::storedChoiceAfterRestart_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("applied");
    QTest::newRow("dark media centre") << u"5"_s << 5;
    QTest::newRow("first") << u"0"_s << 0;
    QTest::newRow("follow system") << u"12"_s << 12;
    // A null string makes the test store nothing. An earlier row stores 12, so 11 can only come
    // out here if each TestEnv starts without a stored theme.
    QTest::newRow("missing") << QString() << 11;
    QTest::newRow("beyond the list") << u"12345"_s << 11;
    QTest::newRow("hand-edited") << u"dark"_s << 11;
}

void tst_Skins::storedChoiceAfterRestart()
{
    QFETCH(QString, stored);
    QFETCH(int, applied);
    TestEnv env;
    if (!stored.isEmpty())
        Settings::setValue(Settings::Key::Theme, stored);
    // Puts on a skin other than the expected one, so that applyStored has to change something:
    // skin 1 when 0 is expected, otherwise skin 0.
    SkinCatalogue::apply(applied == 0 ? 1 : 0);
    SkinCatalogue::applyStored();
    QCOMPARE(SkinCatalogue::appliedIndex(), applied);
    QCOMPARE(QApplication::palette().color(QPalette::Window), SkinCatalogue::look(applied).window);
}

void tst_Skins::textLegibleInEverySkin_data()
{
    QTest::addColumn<int>("index");
    const QStringList names = SkinCatalogue::names();
    // The index in the row name keeps rows distinct and tells which skin failed.
    for (int i = 0; i < SkinCatalogue::SkinCount; ++i)
        QTest::newRow(qPrintable(u"%1 %2"_s.arg(i).arg(names.at(i)))) << i;
}

void tst_Skins::textLegibleInEverySkin()
{
    QFETCH(int, index);
    const SkinLook look = SkinCatalogue::look(index);
    QVERIFY2(contrast(look.text, look.window) >= 4.5, "text on windows");
    QVERIFY2(contrast(look.text, look.base) >= 4.5, "text in boxes and grids");
    QVERIFY2(contrast(look.text, look.alternateBase) >= 4.5, "text in alternate rows");
    QVERIFY2(contrast(look.buttonText, look.button) >= 4.5, "button captions");
    // Selected rows are held to a lower ratio than the other pairs, 3.0 in place of 4.5.
    QVERIFY2(contrast(look.highlightedText, look.highlight) >= 3.0, "selected rows");
    QVERIFY2(contrast(look.accentText, look.accent) >= 4.5, "menu bar, headers, status bar");
}

void tst_Skins::darkSkinsAreDark()
{
    // Works both ways: 5 and 10 must report dark, and the other skins must not.
    for (int i = 0; i < SkinCatalogue::SkinCount; ++i)
        QCOMPARE(SkinCatalogue::look(i).isDark(), i == 5 || i == 10);
}

// Without a scheme from the desktop (the offscreen platform) the desktop's palette decides;
// here it is light, so the light default look is followed.
void tst_Skins::followSystemTakesTheDesktopScheme()
{
    const SkinLook followed = SkinCatalogue::look(SkinCatalogue::FollowSystemIndex);
    QCOMPARE(followed.window, SkinCatalogue::look(SkinCatalogue::DefaultIndex).window);
    QCOMPARE(SkinCatalogue::previewPath(SkinCatalogue::FollowSystemIndex),
             SkinCatalogue::previewPath(SkinCatalogue::DefaultIndex));
}

void tst_Skins::everySkinHasItsPreview()
{
    QSet<QString> paths;
    // Runs over the choices, not just the skins, so the entry that follows the system needs a
    // loadable picture too.
    for (int i = 0; i < SkinCatalogue::ChoiceCount; ++i) {
        const QPixmap preview(SkinCatalogue::previewPath(i));
        QVERIFY2(!preview.isNull(), qPrintable(SkinCatalogue::previewPath(i)));
        // The same size to which tst_skinpreviews scales its drawings.
        QCOMPARE(preview.size(), QSize(432, 297));
        paths << SkinCatalogue::previewPath(i);
    }
    // Following the system reuses the default skin's picture, so the set ends up with one path for
    // each skin; two skins sharing a picture would make it smaller.
    QCOMPARE(paths.size(), SkinCatalogue::SkinCount);
}

QTEST_MAIN(tst_Skins)
#include "tst_skins.moc"
