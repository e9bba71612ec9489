/*
 * Shows the built-in help page in a dialog of its own; the page comes from the program's
 * resources, and links to outside addresses open in the system's browser.
 */
#include "app/HelpWindow.h"

#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

HelpWindow::HelpWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmHelp"_s);
    setWindowTitle(u"راهنماي كلي"_s);
    auto *layout = new QVBoxLayout(this);
    auto *browser = new QTextBrowser(this);
    browser->setObjectName(u"helpBrowser"_s);
    browser->setOpenExternalLinks(true);
    browser->setSource(QUrl(u"qrc:/help/index.html"_s));
    layout->addWidget(browser);
    resize(640, 520);
}
