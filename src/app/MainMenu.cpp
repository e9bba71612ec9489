/*
 * Creates the menu bar's whole tree from a flat table in which each row names its parent. build()
 * walks the table once from top to bottom, making a submenu, a separator or an action of each row
 * and keeping submenus and actions in two hashes by name. Actions start disabled, and the main
 * window later finds them by name to enable and connect them.
 */
#include "app/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

// One row of the table. The submenu flag is tested first, then the "-" caption; whatever is left
// becomes a clickable item.
struct MenuEntry
{
    const char *name;
    QString caption;    // "-" is a separator
    const char *parent; // "" for the menu bar
    bool submenu;
};

// In menu order, as the user sees it from the right.
const QList<MenuEntry> &menuTable()
{
    // A parent's row must come before its children's, because build() looks it up among the
    // submenus already made: N1, then N16, then N12. Names must be unique, or the later row
    // replaces the earlier one in the hash. N12, N13 and N14 have no caption here;
    // MainWindow::connectTransactionMenu copies theirs from the ledger's actions.
    static const QList<MenuEntry> table = {
        {"N1", u"&پرونده"_s, "", true},
        {"N16", u"تراکنش"_s, "N1", true},
        {"N12", QString(), "N16", false},
        {"N13", QString(), "N16", false},
        {"N14", QString(), "N16", false},
        {"N50", u"وام‌ها و اقساط"_s, "N1", false},
        {"N53", u"عملیات چک و بانک"_s, "N1", false},
        {"N52", u"-"_s, "N1", false},
        {"N40", u"ایجاد سال بودجه"_s, "N1", false},
        {"N37", u"بودجه"_s, "N1", true},
        {"N2", u"-"_s, "N1", false},
        {"N17", u"ارسال اطلاعات"_s, "N1", false},
        {"N18", u"دریافت اطلاعات"_s, "N1", false},
        {"N15", u"-"_s, "N1", false},
        {"N3", u"خروج"_s, "N1", false},
        {"N4", u"&اطلاعات پایه"_s, "", true},
        {"N5", u"گروه‌های هزینه"_s, "N4", false},
        {"N6", u"گروه‌های درآمد"_s, "N4", false},
        {"N8", u"گروه‌های بودجه"_s, "N4", false},
        {"N7", u"-"_s, "N4", false},
        {"N9", u"طرف‌حساب‌ها"_s, "N4", false},
        {"N10", u"حساب‌های بانکی"_s, "N4", true},
        {"N11", u"تعریف دسته چک"_s, "N10", false},
        {"N49", u"-"_s, "N4", false},
        {"N38", u"افراد خانواده"_s, "N4", false},
        {"N48", u"برچسب‌ها"_s, "N4", false},
        {"NUnitsLine", u"-"_s, "N4", false},
        {"NUnits", u"واحدها"_s, "N4", false},
        {"NUnitPrices", u"نرخ ها"_s, "N4", false},
        {"N19", u"&گزارشات"_s, "", true},
        {"NOverview", u"وضعیت کلی"_s, "N19", false},
        {"NOverviewLine", u"-"_s, "N19", false},
        {"N20", u"وضعیت حساب‌ها"_s, "N19", true},
        {"N24", u"گزارش از پرداخی و دریافتی حساب‌ها"_s, "N20", false},
        {"N51", u"گزارش از تراز کل طرف‌حساب‌ها"_s, "N20", false},
        {"N35",
         u"نمودار مقایسه ای دریافت‌ها و پرداخت‌های یک حساب"_s,
         "N20", false},
        {"N21", u"گزارش از درآمد‌ها"_s, "N19", true},
        {"N25", u"گزارش از درآمد‌ها به تفکیک گروه"_s, "N21", false},
        {"N26", u"نمودار مقایسه ای درآمد‌ها به تفکیک گروه"_s, "N21", false},
        {"N27", u"نمودار مقایسه ای درآمد‌های ماهانه"_s, "N21", false},
        {"N23", u"گزارش از هزینه‌ها"_s, "N19", true},
        {"N28", u"گزارش از هزینه‌ها به تفکیک گروه"_s, "N23", false},
        {"N29", u"نمودار مقایسه ای هزینه‌ها به تفکیک گروه"_s, "N23", false},
        {"N30", u"نمودار مقایسه ای هزینه‌های ماهانه"_s, "N23", false},
        {"N54", u"گزارش از برچسب‌ها"_s, "N19", false},
        {"N55", u"گزارش از اعضای خانواده"_s, "N19", false},
        {"N56", u"گزارش از خرچ‌های اضافه/صحیح"_s, "N19", false},
        {"N32", u"نمودار مقایسه ای هزینه‌ها و درآمد‌ها"_s, "N19", false},
        {"NNetWorthLine", u"-"_s, "N19", false},
        {"NNetWorth", u"دارایی خالص"_s, "N19", false},
        {"NNetWorthChart", u"نمودار دارایی خالص ماه به ماه"_s, "N19", false},
        {"N22", u"را&هبری"_s, "", true},
        {"N31", u"تنظیمات"_s, "N22", false},
        {"N47", u"خبرنامه نرم‌افزار"_s, "N22", true},
        {"N34", u"نمایش خبرنامه‌ها"_s, "N47", false},
        {"N36", u"دریافت خبرنامه‌های جدید"_s, "N47", false},
        {"N33", u"-"_s, "N22", false},
        {"N39", u"حذف تمامی دریافت و پرداخت‌ها"_s, "N22", false},
        {"N42", u"&راهنما"_s, "", true},
        {"N43", u"راهنمای کلی"_s, "N42", false},
        {"N44", u"درباره"_s, "N42", false},
        {"N45", u"-"_s, "N42", false},
        {"N46", u"سایت نرم‌افزار"_s, "N42", false},
    };
    return table;
}

} // namespace

// Meant to run once for each MainMenu: a second call would add every entry again and leave the
// hashes pointing at the new ones.
void MainMenu::build(QMenuBar *bar, QWidget *owner)
{
    bar->setObjectName(u"MainMenu1"_s);
    for (const MenuEntry &entry : menuTable()) {
        const QString name = QString::fromLatin1(entry.name);
        const QString parentName = QString::fromLatin1(entry.parent);
        // Null for the top-level rows. Only submenus can stand there, since separators and items
        // below are added through this pointer without a check.
        QMenu *parent = parentName.isEmpty() ? nullptr : m_submenus.value(parentName);
        if (entry.submenu) {
            QMenu *menu = parent ? parent->addMenu(entry.caption) : bar->addMenu(entry.caption);
            menu->setObjectName(name);
            m_submenus.insert(name, menu);
            continue;
        }
        // Separators get an object name but are not put in m_items, so item() returns null for a
        // name such as N52.
        if (entry.caption == u"-"_s) {
            parent->addSeparator()->setObjectName(name);
            continue;
        }
        // The owner is the action's parent and deletes it; QMenu::addAction(QAction *) does not
        // take ownership.
        auto *action = new QAction(entry.caption, owner);
        action->setObjectName(name);
        // Whoever connects a command must also enable its item, as MainWindow::connectMenu does
        // for N3.
        action->setEnabled(false);
        parent->addAction(action);
        m_items.insert(name, action);
    }
    // Hidden in the shipped menu: the budget-group tree and the newsletter submenu.
    m_items.value(u"N8"_s)->setVisible(false);
    // menuAction() is the submenu's entry in its parent menu, so hiding it puts N34 and N36 out of
    // reach as well. The names looked up here are used unchecked, so their rows must stay in the
    // table.
    m_submenus.value(u"N47"_s)->menuAction()->setVisible(false);
    // The budget years fill this submenu; until there are any it has nothing to open.
    m_submenus.value(u"N37"_s)->menuAction()->setEnabled(false);
    // Ctrl+F1 opens the help without a section, while the help key filter sends its key to
    // HelpTopics::openFor, which picks the section of the front window.
    m_items.value(u"N43"_s)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
}
