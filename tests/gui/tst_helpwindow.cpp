#include "TestShell.h"
#include "forms/help/HelpWindow.h"

#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

// The help page reads right to left in every block: headings and numbered lists included.
class tst_HelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplicationLook(10); }
    void everyBlockIsRightToLeft();
};

void tst_HelpWindow::everyBlockIsRightToLeft()
{
    HelpWindow help;
    auto *browser = help.findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
    QVERIFY(browser);
    int headings = 0;
    int listItems = 0;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        QCOMPARE(block.blockFormat().layoutDirection(), Qt::RightToLeft);
        QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight | Qt::AlignAbsolute);
        headings += block.blockFormat().headingLevel() > 0 ? 1 : 0;
        listItems += block.textList() ? 1 : 0;
    }
    // The page has both kinds of block that used to start at the left.
    QVERIFY(headings > 0);
    QVERIFY(listItems > 0);
}

QTEST_MAIN(tst_HelpWindow)
#include "tst_helpwindow.moc"
