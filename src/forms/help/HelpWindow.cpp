#include "forms/help/HelpWindow.h"

#include <QTextBlockFormat>
#include <QTextBrowser>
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

HelpWindow::HelpWindow(QWidget *parent, const QString &page)
    : QDialog(parent), m_browser(new QTextBrowser(this))
{
    setObjectName(u"frmHelp"_s);
    setWindowTitle(u"راهنمای کلی"_s);
    auto *layout = new QVBoxLayout(this);
    m_browser->setObjectName(u"helpBrowser"_s);
    m_browser->setOpenExternalLinks(true);
    m_browser->setLayoutDirection(Qt::RightToLeft);
    // Qt's HTML reader keeps the page's "dir" from only some blocks: headings and numbered lists
    // would start at the left. Every page shown is set right to left throughout.
    connect(m_browser, &QTextBrowser::sourceChanged, m_browser,
            [this] { setRightToLeft(m_browser->document()); });
    QUrl source(u"qrc:/help/index.html"_s);
    if (!page.isEmpty())
        source.setFragment(page);
    m_browser->setSource(source);
    layout->addWidget(m_browser);
    resize(DefaultWidth, DefaultHeight);
}

QString HelpWindow::page() const
{
    return m_browser->source().fragment();
}
