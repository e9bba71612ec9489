#include "forms/help/HelpWindow.h"

#include <QTextBrowser>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int DefaultWidth = 640;
constexpr int DefaultHeight = 520;

void setRightToLeft(QTextDocument *document)
{
    QTextBlockFormat rightToLeft;
    rightToLeft.setLayoutDirection(Qt::RightToLeft);
    rightToLeft.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(rightToLeft);
}
} // namespace

HelpWindow::HelpWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmHelp"_s);
    setWindowTitle(u"راهنماي كلي"_s);
    auto *layout = new QVBoxLayout(this);
    auto *browser = new QTextBrowser(this);
    browser->setObjectName(u"helpBrowser"_s);
    browser->setOpenExternalLinks(true);
    browser->setLayoutDirection(Qt::RightToLeft);
    // Qt's HTML reader keeps the page's "dir" from only some blocks: headings and numbered lists
    // would start at the left. Every page shown is set right to left throughout.
    connect(browser, &QTextBrowser::sourceChanged, browser, [browser] { setRightToLeft(browser->document()); });
    browser->setSource(QUrl(u"qrc:/help/index.html"_s));
    layout->addWidget(browser);
    resize(DefaultWidth, DefaultHeight);
}
