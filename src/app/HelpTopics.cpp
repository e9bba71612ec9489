/*
 * Turns the window in front into a section name and opens the help there. pageFor looks up object
 * names in a fixed table, climbing through the parents until one matches, and openFor hands the
 * result to a modal HelpWindow.
 */
#include "app/HelpTopics.h"

#include "forms/help/HelpWindow.h"

#include <QHash>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

const QHash<QString, QString> &sectionsByWindow()
{
    static const QHash<QString, QString> sections{
        {u"frmMain"_s, u"main"_s},
        {u"frmTransactions"_s, u"transactions"_s},
        {u"frmChooseAccounts"_s, u"pickers"_s},
        {u"frmChooseGroups"_s, u"pickers"_s},
        {u"frmPayees"_s, u"accounts"_s},
        {u"frmPayeesAdv"_s, u"accounts"_s},
        {u"frmGroups"_s, u"groups"_s},
        {u"frmGroupsAdv"_s, u"groups"_s},
        {u"frmCheckBooks"_s, u"cheques"_s},
        {u"frmCheckBookAdv"_s, u"cheques"_s},
        {u"frmChecks"_s, u"cheques"_s},
        {u"frmChecksAdv"_s, u"cheques"_s},
        {u"frmLoans"_s, u"loans"_s},
        {u"frmLoansAdv"_s, u"loans"_s},
        {u"frmPayTerms"_s, u"loans"_s},
        {u"frmLoanTermAdv"_s, u"loans"_s},
        {u"frmBudgetYear"_s, u"budget"_s},
        {u"frmBudgetYearAdv"_s, u"budget"_s},
        {u"frmBudget"_s, u"budget"_s},
        {u"frmBudgetAdv"_s, u"budget"_s},
        {u"frmRptAccBlnc"_s, u"reports"_s},
        {u"frmRptAccounts"_s, u"reports"_s},
        {u"frmRptFamily"_s, u"reports"_s},
        {u"frmRptIncomeGrp"_s, u"reports"_s},
        {u"frmRptKharj"_s, u"reports"_s},
        {u"frmRptTags"_s, u"reports"_s},
        {u"frmReportPreview"_s, u"reports"_s},
        {u"frmSmsImport"_s, u"sms"_s},
        {u"frmExport"_s, u"backup"_s},
        {u"frmProcess"_s, u"backup"_s},
        {u"frmEnteryForm"_s, u"password"_s},
    };
    return sections;
}

} // namespace

QString HelpTopics::pageFor(const QWidget *frontWindow)
{
    // A parent may be a widget deep inside a window, so window() goes on to its top level: from a
    // dialog whose parent is a table in frmPayees, the next name tried is frmPayees.
    for (const QWidget *window = frontWindow; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        // An unlisted name gives an empty string, which means "keep climbing", so no entry may
        // have an empty section.
        const QString section = sectionsByWindow().value(window->objectName());
        if (!section.isEmpty())
            return section;
    }
    return {};
}

void HelpTopics::openFor(QWidget *frontWindow)
{
    // A null window passes this test too, and pageFor then returns the empty section.
    if (qobject_cast<HelpWindow *>(frontWindow))
        return;
    HelpWindow help(frontWindow, pageFor(frontWindow));
    help.exec();
}
