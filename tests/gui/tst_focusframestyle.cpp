#include "TestShell.h"

#include "ui/FocusFrameStyle.h"
#include "ui/skins/SkinCatalogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

// The focus frame must be seen and must leave the Persian caption whole: round the whole control,
// never across its text.
class TestFocusFrameStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frameRoundsTheWholeControl_data();
    void frameRoundsTheWholeControl();
    void shortcutLetterKeepsTheWordJoined();
};

void TestFocusFrameStyle::initTestCase()
{
    setUpApplicationLook(10);
}

namespace {
// Pixels of the highlight colour inside `area` of the picture.
int highlightPixels(const QImage &picture, const QRect &area, const QColor &highlight)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixelColor(x, y).rgb() == highlight.rgb())
                ++count;
        }
    }
    return count;
}
} // namespace

void TestFocusFrameStyle::frameRoundsTheWholeControl_data()
{
    QTest::addColumn<QString>("control");
    // No skin (the style alone), then a light and a dark skin, whose style sheets draw tabs and
    // buttons their own way.
    QTest::addColumn<int>("skin");
    for (const int skin : {-1, 0, 10}) {
        for (const char *control : {"push", "check", "radio", "tabs"})
            QTest::addRow("%s, skin %d", control, skin) << QString::fromLatin1(control) << skin;
    }
}

void TestFocusFrameStyle::frameRoundsTheWholeControl()
{
    QFETCH(QString, control);
    QFETCH(int, skin);
    if (skin < 0) {
        qApp->setStyleSheet(QString());
        QApplication::setStyle(new FocusFrameStyle);
    } else {
        QVERIFY(SkinCatalogue::apply(skin));
    }
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *push = new QPushButton(u"ذخیره"_s);
    auto *check = new QCheckBox(u"در هنگام خروج، به من یادآوری کن."_s);
    auto *radio = new QRadioButton(u"هفته جاری"_s);
    auto *tabs = new QTabBar;
    tabs->addTab(u"تنظیمات کلی"_s);
    tabs->addTab(u"رنگ ها"_s);
    for (QWidget *widget : std::initializer_list<QWidget *>{push, check, radio, tabs}) {
        widget->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(widget);
    }
    QWidget *target = control == u"push"_s    ? static_cast<QWidget *>(push)
                      : control == u"check"_s ? static_cast<QWidget *>(check)
                      : control == u"radio"_s ? static_cast<QWidget *>(radio)
                                              : static_cast<QWidget *>(tabs);
    QVERIFY(showActive(&window));
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());

    const QImage picture = target->grab().toImage();
    const QColor highlight = target->palette().color(QPalette::Active, QPalette::Highlight);
    const QRect framed = target == tabs ? tabs->tabRect(tabs->currentIndex()) : target->rect();
    // The frame is there, on the control's edge ...
    QVERIFY(highlightPixels(picture, framed, highlight) > 0);
    // ... and nowhere inside it, where the caption is.
    const int inset = 2 * FocusFrameStyle::FrameWidth + 1;
    QCOMPARE(highlightPixels(picture, framed.adjusted(inset, inset, -inset, -inset), highlight), 0);
}

// A caption with a shortcut letter looks exactly like the same word without one: no underline
// splits it or covers its dots, so its letters join as they should.
void TestFocusFrameStyle::shortcutLetterKeepsTheWordJoined()
{
    qApp->setStyleSheet(QString());
    QApplication::setStyle(new FocusFrameStyle);
    const auto picture = [](const QString &caption) {
        QPushButton button(caption);
        button.resize(120, 32);
        return button.grab().toImage();
    };
    QCOMPARE(picture(u"را&هبری"_s), picture(u"راهبری"_s));
    QCOMPARE(picture(u"&پرونده"_s), picture(u"پرونده"_s));
}

QTEST_MAIN(TestFocusFrameStyle)
#include "tst_focusframestyle.moc"
