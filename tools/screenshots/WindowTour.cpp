/*
 * Drives the main window and a series of short-lived windows into a chosen state and hands each to
 * the camera under a fixed picture name. The helpers share one context, and so one database, and
 * one main window that stays open throughout. Most helpers build a window, fill it through its
 * setters or by finding its child widgets, then call shoot, which shows it, lets it settle and
 * saves it; parts already on screen go through grab instead. Order matters: the steps that write
 * to the database run at the end, because whatever they add would show in pictures taken after
 * them.
 */
#include "WindowTour.h"

#include "Household.h"
#include "ShotCamera.h"

#include "app/MainWindow.h"
#include "core/reference/Accounts.h"
#include "core/reference/Groups.h"
#include "core/reference/Tags.h"
#include "core/transactions/TransactionStore.h"
#include "core/units/UnitStore.h"
#include "forms/backup/BackupWindow.h"
#include "forms/budget/BudgetWindow.h"
#include "forms/charts/ChartDateRangeBox.h"
#include "forms/charts/GroupsChartWindow.h"
#include "forms/charts/IncomeExpenseChartWindow.h"
#include "forms/charts/NetWorthChartWindow.h"
#include "forms/cheques/ChequeBooksWindow.h"
#include "forms/cheques/ChequesWindow.h"
#include "forms/hafez/HafezStrip.h"
#include "forms/hafez/HafezWindow.h"
#include "forms/help/HelpWindow.h"
#include "forms/ledger/LedgerView.h"
#include "forms/ledger/TransactionDialog.h"
#include "forms/loans/LoansWindow.h"
#include "forms/news/FeedsWindow.h"
#include "forms/news/NewsNotice.h"
#include "forms/reference/AccountsWindow.h"
#include "forms/reference/FamilyWindow.h"
#include "forms/reference/GroupsWindow.h"
#include "forms/reference/TagsWindow.h"
#include "forms/reminders/ReminderAlertWindow.h"
#include "forms/reports/AccountStatementReportWindow.h"
#include "forms/reports/ReportPreviewWindow.h"
#include "forms/search/TransactionSearchWindow.h"
#include "forms/settings/SettingsWindow.h"
#include "forms/sms/SmsImportWindow.h"
#include "forms/undo/UndoHistoryWindow.h"
#include "forms/units/UnitEditor.h"
#include "forms/units/UnitPricesWindow.h"
#include "forms/units/UnitsWindow.h"
#include "forms/worth/NetWorthReportWindow.h"
#include "reports/FontTextMeasurer.h"
#include "reports/ReportDefinitions.h"
#include "reports/ReportLayout.h"
#include "reports/ReportRequest.h"
#include "ui/AccountChooser.h"
#include "ui/AccountEditor.h"
#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/Preferences.h"
#include "ui/SolarDateEdit.h"
#include "ui/UndoCommands.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The whole of Mordad, the fifth Solar Hijri month, which has 31 days. The search, the report, the
// charts and the dollar ledger share these bounds, so their pictures cover the same transactions.
const QString MonthFrom = u"1403/05/01"_s;
const QString MonthTo = u"1403/05/31"_s;

// Each window lives only for its picture, as it would for one exec() from the menu.
template <typename Window, typename... Args> std::unique_ptr<Window> open(Args &&...args)
{
    // The caller owns the window even though it also has a parent: deleting it takes it off the
    // parent's list, so it is not deleted twice. When the result is used only as open(...).get()
    // inside a call, the temporary lives until that call has returned, long enough for the
    // picture.
    return std::make_unique<Window>(std::forward<Args>(args)...);
}

void shootMainWindow(ShotCamera &camera, MainWindow &main)
{
    // The strip's own timer draws the first verse half a second after start-up.
    if (auto *strip = main.findChild<HafezStrip *>())
        strip->showNewVerse();
    // grab, not shoot, since the main window is already shown. The strip and the notice are its
    // children, so the camera cuts them out of the main window's picture.
    camera.grab(&main, u"ledger"_s);
    if (auto *strip = main.findChild<HafezStrip *>())
        camera.grab(strip, u"hafez-strip"_s);
    // A notice that exists but is hidden makes grab record the name as a failure; one that is not
    // found is passed over.
    if (auto *notice = main.findChild<NewsNotice *>())
        camera.grab(notice, u"news-notice"_s);
}

void shootReferenceWindows(ShotCamera &camera, AppContext &context, MainWindow &main)
{
    camera.shoot(open<AccountsWindow>(context, &main).get(), u"accounts"_s);
    const QList<std::pair<QString, QString>> groupKinds = {
        {Groups::ExpenseType, u"groups-expense"_s},
        {Groups::IncomeType, u"groups-income"_s},
        {Groups::BudgetType, u"groups-budget"_s},
    };
    for (const auto &[type, name] : groupKinds) {
        // A new window for each group type, so nothing set for one picture carries over to the
        // next.
        auto groups = open<GroupsWindow>(context, &main);
        groups->setGroupType(type);
        camera.shoot(groups.get(), name);
    }
    camera.shoot(open<TagsWindow>(context, &main).get(), u"tags"_s);
    camera.shoot(open<FamilyWindow>(context, &main).get(), u"family"_s);
}

void shootTransactionDialogs(ShotCamera &camera, AppContext &context, MainWindow &main, const Household &home)
{
    auto edit = open<TransactionDialog>(context, &main);
    edit->setEditMode(true);
    edit->setCurrentTransactionId(home.outingId);
    camera.shoot(edit.get(), u"transaction"_s);
    // Gets neither edit mode nor an id, so the picture shows the dialog as it opens for a new
    // transaction.
    auto fresh = open<TransactionDialog>(context, &main);
    camera.shoot(fresh.get(), u"transaction-new"_s);
}

// The lists open with no account chosen; the choice is handed over as the picker hands it.
void chooseBank(AccountChooser *box, AppContext &context, const Household &home)
{
    // The choice has to be in place before the signal goes out, so that a listener reading the box
    // finds the bank there.
    box->setAccount(home.bankId, Accounts::account(context.db, home.bankId).name);
    emit box->choiceChanged();
}

void shootChequeWindows(ShotCamera &camera, AppContext &context, MainWindow &main, const Household &home)
{
    auto books = open<ChequeBooksWindow>(context, &main);
    // Shown before the account is chosen, so the choice reaches an open window as a user's would.
    // The later show() inside shoot changes nothing on a window that is already visible.
    books->show();
    chooseBank(books->accountBox(), context, home);
    camera.shoot(books.get(), u"cheque-books"_s);
    auto cheques = open<ChequesWindow>(context, &main);
    cheques->show();
    chooseBank(cheques->accountBox(), context, home);
    camera.shoot(cheques.get(), u"cheques"_s);
}

void shootBudget(ShotCamera &camera, AppContext &context, MainWindow &main, const Household &home)
{
    auto budget = open<BudgetWindow>(context, &main);
    budget->setBudgetYear(home.budgetYearId, u"1403"_s);
    camera.shoot(budget.get(), u"budget"_s);
}

// What a report window's run button lays out, shown without the modal loop the button starts.
void shootPreview(ShotCamera &camera, AppContext &context, QWidget *parent, const ReportRequest &request,
                  const QString &name)
{
    const PreparedReport report =
        prepareReport(context.db, request, ReportDefinitions::stampNow(context.preferences.reportTitle));
    if (report.empty) {
        // A null window makes grab record the name among the failures, so an empty report is
        // noticed instead of leaving a picture silently out.
        camera.grab(nullptr, name);
        return;
    }
    const FontTextMeasurer measurer;
    auto preview = open<ReportPreviewWindow>(context, ReportLayout::layout(report.definition, measurer),
                                             report.name, parent);
    // It opens maximised; the offscreen screen is narrower than a desktop's, which would hide half
    // of the tool bar.
    preview->show();
    // Replaces the whole window state, which drops the maximised flag before the size is given.
    preview->setWindowState(Qt::WindowNoState);
    preview->resize(1280, 800);
    camera.shoot(preview.get(), name);
}

void shootReport(ShotCamera &camera, AppContext &context, MainWindow &main, const Household &home)
{
    auto conditions = open<AccountStatementReportWindow>(context, &main);
    conditions->show();
    conditions->selectAccount(home.bankId, Accounts::account(context.db, home.bankId).name);
    conditions->setRange(MonthFrom, MonthTo);
    camera.shoot(conditions.get(), u"report-statement"_s);

    // Asks for the same account and range as the conditions window above. That window is the
    // preview's parent and stays alive until the preview has been deleted inside shootPreview.
    shootPreview(camera, context, conditions.get(),
                 {ReportKind::AccountStatement, home.bankId, MonthFrom, MonthTo}, u"report-preview"_s);
}

void shootCharts(ShotCamera &camera, AppContext &context, MainWindow &main)
{
    auto groups = open<GroupsChartWindow>(context, &main);
    groups->setKind(ChartKind::Expense);
    groups->show();
    // The kind and the range are set before the run action is triggered, so the chart is drawn
    // from them.
    groups->dateRange()->setRange({MonthFrom, MonthTo});
    groups->actionRun()->trigger();
    camera.shoot(groups.get(), u"chart-groups"_s);
    auto year = open<IncomeExpenseChartWindow>(context, &main);
    year->setYear(1403);
    camera.shoot(year.get(), u"chart-income-expense"_s);
}

void shootSettings(ShotCamera &camera, AppContext &context, MainWindow &main)
{
    auto settings = open<SettingsWindow>(context, &main);
    settings->show();
    auto *pages = settings->findChild<QTabWidget *>(u"PageControl1"_s);
    // Matched to the tabs by position: index 0 is saved as settings-general and index 5 as
    // settings-display. A tab added or moved in the window needs the same change here.
    const QStringList names = {u"settings-general"_s, u"settings-colors"_s, u"settings-security"_s,
                               u"settings-skin"_s,    u"settings-news"_s,   u"settings-display"_s};
    for (int page = 0; page < names.size(); ++page) {
        if (pages)
            pages->setCurrentIndex(page);
        camera.shoot(settings.get(), names.at(page));
    }
}

void shootSmsImport(ShotCamera &camera, AppContext &context, MainWindow &main, const Household &home)
{
    auto sms = open<SmsImportWindow>(context, &main);
    sms->setAccountId(home.bankId);
    sms->show();
    if (auto *messages = sms->findChild<QPlainTextEdit *>(u"edtMessages"_s))
        messages->setPlainText(home.bankMessages(context.db));
    // click() runs the button's handlers before it returns, so the messages must already be in the
    // text box, and the result is there when the picture is taken.
    if (auto *read = sms->findChild<QPushButton *>(u"btnRead"_s))
        read->click();
    camera.shoot(sms.get(), u"sms-import"_s);
}

// The search over the household's summer month, its rows and sums under the criteria.
void shootSearch(ShotCamera &camera, AppContext &context, MainWindow &main)
{
    auto search = open<TransactionSearchWindow>(context, &main);
    search->findChild<SolarDateEdit *>(u"dtFrom"_s)->setText(MonthFrom);
    search->findChild<SolarDateEdit *>(u"dtTo"_s)->setText(MonthTo);
    // Runs while the window is still hidden; shoot then shows it with its results.
    search->runSearch();
    camera.shoot(search.get(), u"search"_s);
}

// Late in the tour: the savings in other units change the bank's figures the earlier pictures show.
void shootUnitWindows(ShotCamera &camera, AppContext &context, MainWindow &main, const Household &home)
{
    // Writes to the database. The returned id leads to the transfer's own dialog, to the account
    // that received it and, at the end, to that account's ledger.
    const QString dollarTransfer = home.addUnitSavings(context.db);
    camera.shoot(open<UnitsWindow>(context, &main).get(), u"units"_s);
    auto unitEditor = open<UnitEditor>(context, &main);
    unitEditor->setEditMode(true);
    // Entry 1, counted from 0, is the second unit of the list; the price window below takes the
    // same one, so the two pictures belong together.
    unitEditor->setUnitId(UnitStore::all(context.db).value(1).id);
    camera.shoot(unitEditor.get(), u"unit-editor"_s);
    auto prices = open<UnitPricesWindow>(context, &main);
    prices->show();
    prices->setUnitId(UnitStore::all(context.db).value(1).id);
    camera.shoot(prices.get(), u"unit-prices"_s);
    const TransactionInput transfer = *TransactionStore::load(context.db, dollarTransfer);
    auto account = open<AccountEditor>(context, &main);
    account->setEditMode(true);
    account->setAccountId(transfer.receiverId);
    camera.shoot(account.get(), u"account-unit"_s);
    auto dialog = open<TransactionDialog>(context, &main);
    dialog->setEditMode(true);
    dialog->setCurrentTransactionId(dollarTransfer);
    camera.shoot(dialog.get(), u"transaction-units"_s);
    camera.shoot(open<NetWorthReportWindow>(context, &main).get(), u"net-worth"_s);
    // The account id is left empty, as this report is not about a single account.
    shootPreview(camera, context, &main, {ReportKind::AccountBalances, {}, MonthFrom, MonthTo},
                 u"report-balances-units"_s);
    auto chart = open<NetWorthChartWindow>(context, &main);
    chart->show();
    // Starts a month before MonthFrom: 1403/04/01 to 1403/05/31 is two months of 31 days, so the
    // chart also shows the time before the savings were bought in Mordad.
    chart->dateRange()->setRange({u"1403/04/01"_s, MonthTo});
    chart->actionRun()->trigger();
    camera.shoot(chart.get(), u"chart-net-worth"_s);
    // Leaves the main window on the dollar account, so a picture of the bank's ledger has to be
    // taken before this.
    main.ledger()->showAccountRange(transfer.receiverId, MonthFrom, MonthTo);
    camera.grab(&main, u"ledger-dollars"_s);
}

// Last, since it writes: two steps of the user's, the newer one taken back, then the file menu
// that names the next undo and redo, and the history that lists them.
void shootUndo(ShotCamera &camera, AppContext &context, MainWindow &main)
{
    UndoCommands *commands = context.services.undoCommands();
    if (!commands)
        return;
    Tags::table().insert(context.db, u"سفر نوروز"_s, 0);
    Tags::table().insert(context.db, u"مهمانی"_s, 0);
    // The tags are inserted straight through the table, so the commands are refreshed before the
    // undo. Taking back the second insert leaves the first as the next undo and the second as the
    // next redo, which gives the menu one of each to name.
    commands->refresh();
    commands->undo();
    QMenu *file = main.mainMenu().submenu(u"N1"_s);
    // popup() emits this signal too, but only after its position argument has been worked out.
    // Emitting it here first lets the entries take their final texts before sizeHint() measures
    // them.
    emit file->aboutToShow();
    // Lines the menu's right edge up with the window's, just below the menu bar: with a window
    // 1100 wide and a menu 300 wide, x is 800. popup() returns at once, where exec() would wait
    // for a choice, and the menu is not modal, so the camera's guard leaves it open.
    file->popup(main.mapToGlobal(QPoint(main.width() - file->sizeHint().width(), main.menuBar()->height())));
    camera.grab(file, u"menu-file"_s);
    file->hide();
    camera.shoot(open<UndoHistoryWindow>(context, *commands, &main).get(), u"undo-history"_s);
}

} // namespace

// The main window comes first because later steps change what it shows. The tags window is taken
// before shootUndo adds its two tags, and the bank's pictures before shootUnitWindows spends from
// that account.
void takeWindowTour(ShotCamera &camera, AppContext &context, MainWindow &main, const Household &home)
{
    shootMainWindow(camera, main);
    shootTransactionDialogs(camera, context, main, home);
    shootSearch(camera, context, main);
    shootReferenceWindows(camera, context, main);
    shootChequeWindows(camera, context, main, home);
    camera.shoot(open<LoansWindow>(context, &main).get(), u"loans"_s);
    camera.shoot(open<ReminderAlertWindow>(context, nullptr, &main).get(), u"reminders"_s);
    shootBudget(camera, context, main, home);
    shootReport(camera, context, main, home);
    shootCharts(camera, context, main);
    shootSettings(camera, context, main);
    camera.shoot(open<BackupWindow>(context, &main).get(), u"backup"_s);
    // The messages window marks what it shows read: the main window's notice was taken first.
    camera.shoot(open<FeedsWindow>(context, &main).get(), u"news"_s);
    // Opens on the poem whose verse the strip is showing, which shootMainWindow had it draw, so
    // the two pictures match.
    if (auto *strip = main.findChild<HafezStrip *>())
        camera.shoot(open<HafezWindow>(context, strip->poemNumber(), &main).get(), u"hafez"_s);
    shootSmsImport(camera, context, main, home);
    camera.shoot(open<HelpWindow>(&main).get(), u"help"_s);
    shootUnitWindows(camera, context, main, home);
    shootUndo(camera, context, main);
}
