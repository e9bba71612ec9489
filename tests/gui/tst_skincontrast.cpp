#include "ColourContrast.h"
#include "TestShell.h"
#include "core/transactions/TransactionStore.h"
#include "forms/ledger/TransactionDialog.h"
#include "ledger/TransactionDialogControls.h"
#include "ui/skins/SkinCatalogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

// Every control of every skin must be readable: its text against what it is drawn on (4.5:1,
// as text wants), and the marks a user finds a control by, the ring of a radio button, the box
// of a check box and what shows them chosen, against theirs (3:1, as shapes want). Measured on
// the pixels the skin draws, so that a style sheet or a colour of the program's own that the
// palette does not know is caught as well.
class TestSkinContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void controlsReadable_data();
    void controlsReadable();
    void judgementReadable_data();
    void judgementReadable();

private:
    std::unique_ptr<TestShell> m_shell;
};

namespace {

constexpr double TextContrast = 4.5;
constexpr double ShapeContrast = 3;

// The indicator of a check box or radio button, in its own coordinates.
QRect indicatorRect(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton *>(button);
    return button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
}

QString describe(double contrast, const QColor &background)
{
    return u"contrast %1 on %2"_s.arg(contrast, 0, 'f', 2).arg(background.name());
}

void addSkinRows(const QStringList &kinds)
{
    for (int skin = 0; skin < SkinCatalogue::SkinCount; ++skin) {
        for (const QString &kind : kinds)
            QTest::addRow("%s, %s", qPrintable(SkinCatalogue::names().at(skin)), qPrintable(kind))
                << skin << kind;
    }
}

} // namespace

void TestSkinContrast::initTestCase()
{
    setUpApplicationLook(10);
}

void TestSkinContrast::cleanup()
{
    m_shell.reset();
}

void TestSkinContrast::controlsReadable_data()
{
    QTest::addColumn<int>("skin");
    QTest::addColumn<QString>("kind");
    addSkinRows({u"label"_s, u"push"_s, u"line edit"_s, u"combo"_s, u"tab"_s, u"group title"_s,
                 u"check text"_s, u"check box"_s, u"check mark"_s, u"radio ring"_s, u"radio dot"_s});
}

void TestSkinContrast::controlsReadable()
{
    QFETCH(int, skin);
    QFETCH(QString, kind);
    QVERIFY(SkinCatalogue::apply(skin));

    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *label = new QLabel(u"شرح:"_s);
    auto *push = new QPushButton(u"ذخیره"_s);
    auto *edit = new QLineEdit(u"خرید ماه"_s);
    auto *combo = new QComboBox;
    combo->addItem(u"گروه سبز"_s);
    auto *tabs = new QTabBar;
    tabs->setUsesScrollButtons(false);
    tabs->addTab(u"تنظیمات کلی"_s);
    tabs->addTab(u"رنگ ها"_s);
    auto *group = new QGroupBox(u"خرج اضافی/خرج صحیح"_s);
    group->setMinimumSize(200, 60);
    auto *check = new QCheckBox(u"به من یادآوری کن"_s);
    auto *radio = new QRadioButton(u"هفته جاری"_s);
    for (QWidget *widget :
         std::initializer_list<QWidget *>{label, push, edit, combo, tabs, group, check, radio})
        layout->addWidget(widget);
    check->setChecked(kind == u"check mark"_s);
    radio->setChecked(kind == u"radio dot"_s);
    QVERIFY(showActive(&window));

    // What is measured, the area its ink is sought in, what it stands on and the contrast wanted.
    QWidget *target = nullptr;
    QRect area;
    std::optional<QColor> onWindow;
    double wanted = TextContrast;
    if (kind == u"label"_s) {
        target = label;
    } else if (kind == u"push"_s) {
        target = push;
        // Inside the button's frame, on its own fill.
        area = push->rect().adjusted(3, 3, -3, -3);
    } else if (kind == u"line edit"_s) {
        target = edit;
        area = edit->rect().adjusted(3, 3, -3, -3);
    } else if (kind == u"combo"_s) {
        target = combo;
        area = combo->rect().adjusted(3, 3, -3, -3);
    } else if (kind == u"tab"_s) {
        // The tab not chosen, on the buttons' colour.
        target = tabs;
        area = tabs->tabRect(1).adjusted(3, 3, -3, -3);
    } else if (kind == u"group title"_s) {
        target = group;
        area = QRect(0, 0, group->width(), group->fontMetrics().height() + 2);
    } else if (kind == u"check text"_s) {
        target = check;
        QRect indicator = indicatorRect(check);
        area = check->rect();
        // Only the caption, beside the box.
        if (indicator.center().x() > area.center().x())
            area.setRight(indicator.left() - 1);
        else
            area.setLeft(indicator.right() + 1);
    } else {
        const bool radioKind = kind.startsWith(u"radio"_s);
        QAbstractButton *button = radioKind ? static_cast<QAbstractButton *>(radio) : check;
        target = button;
        area = indicatorRect(button);
        wanted = ShapeContrast;
        // An empty box or ring against the window; the mark of a chosen one against the
        // indicator's own fill, the colour most of its inside has.
        if (kind == u"check box"_s || kind == u"radio ring"_s)
            onWindow = window.palette().color(QPalette::Window);
    }
    if (area.isNull())
        area = target->rect();

    const QImage picture = target->grab().toImage();
    const QColor background = onWindow ? *onWindow : ColourContrast::commonest(picture, area);
    // A mark is small: a dozen pixels make a ring seen, a few the dot in it.
    const double contrast =
        ColourContrast::strongest(picture, area, background, wanted == ShapeContrast ? 6 : 8);
    QVERIFY2(contrast >= wanted, qPrintable(describe(contrast, background)));
}

void TestSkinContrast::judgementReadable_data()
{
    QTest::addColumn<int>("skin");
    QTest::addColumn<QString>("kind");
    addSkinRows({u"F"_s, u"T"_s, u"none"_s});
}

// The transaction dialog's judgement of an expense, its word and the dot of each button, in the
// colours of their meaning.
void TestSkinContrast::judgementReadable()
{
    QFETCH(int, skin);
    QFETCH(QString, kind);
    QVERIFY(SkinCatalogue::apply(skin));
    m_shell = std::make_unique<TestShell>();
    Database &db = m_shell->db;
    db.exec(u"INSERT INTO Payees (PayeeID, Name, AccType) VALUES (1, 'صندوق', '0'), (3, 'فروشگاه', '2')"_s);
    db.exec(u"INSERT INTO \"Groups\" (GrpCode, GrpTitle, GrpType, Parent) VALUES (10, 'خوراک', '0', 0)"_s);
    TransactionInput input;
    input.type = TransactionType::Payment;
    input.date = u"1403/05/10"_s;
    input.amount = 50000;
    input.payerId = u"1"_s;
    input.receiverId = u"3"_s;
    input.groupCode = u"10"_s;
    input.judgement = kind == u"F"_s   ? Judgement::Extra
                      : kind == u"T"_s ? Judgement::Necessary
                                       : Judgement::Unjudged;
    const QString transId = TransactionStore::insert(db, input);

    TransactionDialog dialog(m_shell->context);
    dialog.setEditMode(true);
    dialog.setCurrentTransactionId(transId);
    QVERIFY(showActive(&dialog));
    const TransactionDialogControls ui(dialog);
    QVERIFY(ui.complete());
    QCOMPARE(dialog.judgement(), input.judgement);

    const QColor window = dialog.palette().color(QPalette::Window);
    const QImage word = ui.judgementLabel->grab().toImage();
    const double wordContrast = ColourContrast::strongest(word, word.rect(), window);
    QVERIFY2(wordContrast >= TextContrast, qPrintable(u"word: "_s + describe(wordContrast, window)));

    QToolButton *button = kind == u"F"_s   ? ui.extraButton
                          : kind == u"T"_s ? ui.rightButton
                                           : ui.unjudgedButton;
    QVERIFY(button->isEnabled());
    const QImage dot = button->grab().toImage();
    const QColor behind = ColourContrast::commonest(dot, dot.rect());
    const double dotContrast = ColourContrast::strongest(dot, dot.rect(), behind);
    QVERIFY2(dotContrast >= ShapeContrast, qPrintable(u"dot: "_s + describe(dotContrast, behind)));
}

QTEST_MAIN(TestSkinContrast)
#include "tst_skincontrast.moc"
