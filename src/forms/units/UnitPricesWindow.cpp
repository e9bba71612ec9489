/*
 * Lists the prices of one unit and lets the user add, edit, delete or import them. The unit box
 * steers the window: a change in it calls reopen(), and the loading, editing, deleting and
 * importing code asks unitId() for the current choice. A price's date is its row key, and it
 * travels from loadRows() into the editor and the delete plan. ListWindowBase drives the list
 * through the overrides here.
 */
#include "forms/units/UnitPricesWindow.h"

#include "core/DisplayFormat.h"
#include "core/WriteRefused.h"
#include "core/units/UnitPrices.h"
#include "core/units/UnitStore.h"
#include "forms/units/UnitPriceEditor.h"
#include "ui/AppContext.h"
#include "ui/ErrorReporter.h"
#include "ui/FileDialog.h"
#include "ui/MessageDlgRtl.h"
#include "ui/RowView.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString CsvFilter = QStringLiteral("CSV (*.csv);;همه فایل‌ها (*)");
} // namespace

UnitPricesWindow::UnitPricesWindow(AppContext &context, QWidget *parent)
    : ListWindowBase(context, parent), m_unitBox(new QComboBox(this)), m_actionImport(new QAction(this))
{
    setObjectName(QStringLiteral("frmUnitPrices"));
    setWindowTitle(QStringLiteral("نرخ ها"));
    setColumns(
        {{QStringLiteral("تاریخ"), 110}, {QStringLiteral("نرخ (ریال)"), 160, ListColumn::Kind::Amount}});
    setListCaption(QStringLiteral("  نرخ یک واحد به ریال  "));

    m_unitBox->setObjectName(QStringLiteral("cbUnit"));
    m_unitBox->setMinimumWidth(160);
    m_actionImport->setObjectName(QStringLiteral("ActionImport"));
    m_actionImport->setText(QStringLiteral("ورود از فایل CSV..."));
    addAction(m_actionImport);

    auto *top = new QHBoxLayout;
    auto *unitLabel = new QLabel(QStringLiteral("واحد:"), this);
    unitLabel->setBuddy(m_unitBox);
    top->addWidget(unitLabel);
    top->addWidget(m_unitBox, 1);
    top->addWidget(addActionButton(this, QStringLiteral("btnImport"), m_actionImport));
    // Puts the unit row above what the base class laid out. The cast holds only while
    // ListWindowBase uses a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->insertLayout(0, top);

    connect(m_unitBox, &QComboBox::currentIndexChanged, this, [this] { reopen(); });
    connect(m_actionImport, &QAction::triggered, this, &UnitPricesWindow::chooseImportFile);
    resize(380, 440);
}

void UnitPricesWindow::prepareToShow()
{
    // The box is filled first, so that rows loaded from here on have a unit to belong to.
    fillUnits();
    ListWindowBase::prepareToShow();
}

void UnitPricesWindow::fillUnits()
{
    // Read before clear() empties the box, so that the user's choice can be found again in the new
    // list.
    const qint64 chosen = unitId();
    // Clearing the box and adding the first item both change its current index; unblocked, each
    // would call reopen() with the box half filled.
    const QSignalBlocker quiet(m_unitBox);
    m_unitBox->clear();
    for (const Unit &unit : UnitStore::all(m_context.db)) {
        if (unit.id != RialUnitId)
            m_unitBox->addItem(unit.name, unit.id);
    }
    // A unit that is gone, or no earlier choice (-1), falls back to the first entry. In an empty
    // box the index stays -1 and unitId() returns -1.
    const int index = m_unitBox->findData(chosen);
    m_unitBox->setCurrentIndex(index >= 0 ? index : 0);
}

qint64 UnitPricesWindow::unitId() const
{
    return m_unitBox->currentIndex() < 0 ? -1 : m_unitBox->currentData().toLongLong();
}

void UnitPricesWindow::setUnitId(qint64 id)
{
    // The unit may be set before the window is first shown, when the box is still empty.
    // prepareToShow() fills it again later but keeps this choice. An id that is not in the box
    // changes nothing.
    if (m_unitBox->count() == 0)
        fillUnits();
    const int index = m_unitBox->findData(id);
    if (index >= 0)
        m_unitBox->setCurrentIndex(index);
}

bool UnitPricesWindow::canAddNew() const
{
    return unitId() >= 0;
}

QList<ListRow> UnitPricesWindow::loadRows()
{
    // Set on each load, because a change of unit comes through here too.
    m_actionImport->setEnabled(canAddNew());
    if (unitId() < 0)
        return {};
    QList<UnitPrice> prices = UnitPrices::list(m_context.db, unitId());
    // The dates are the ten-character Solar Hijri text: their order as text is their order in
    // time, and the newest price is the one a user looks for.
    std::sort(prices.begin(), prices.end(),
              [](const UnitPrice &a, const UnitPrice &b) { return a.date > b.date; });
    // The key keeps the date as stored, while the cell shows its formatted text; the store and the
    // editor need the former.
    QList<ListRow> rows;
    for (const UnitPrice &price : prices)
        rows << ListRow{price.date,
                        {},
                        {{DisplayFormat::figure(price.date), {}}, {DisplayFormat::amount(price.price), {}}}};
    return rows;
}

ListWindowBase::EditorOutcome UnitPricesWindow::runEditor(bool isEdit)
{
    UnitPriceEditor editor(m_context, this);
    editor.setEditMode(isEdit);
    editor.setUnit(unitId(), m_unitBox->currentText());
    if (isEdit)
        editor.setDate(view()->currentKey());
    editor.exec();
    // After a save this is the date saved. After a cancelled edit it is still the date passed in,
    // and after a cancelled add it is empty.
    return {editor.saved(), editor.date()};
}

// Nothing is deleted here: the plan carries the question, the deleting function and the failure
// text. Unit and date are copied into the function, so it removes the price the question named
// even if the choice in the window has changed. The database is held by reference and must outlive
// the plan.
ListWindowBase::DeletePlan UnitPricesWindow::planDelete(const ListRow &row)
{
    Database &db = m_context.db;
    const qint64 unit = unitId();
    const QString date = row.key;
    return {QStringLiteral("آیا می‌خواهید نرخ تاریخ %1 را حذف کنید؟")
                .arg(DisplayFormat::figure(date)),
            [&db, unit, date]() -> QString {
                // A refusal becomes the returned message and an empty string means the price was
                // removed; other exceptions pass on to the caller.
                try {
                    UnitPrices::remove(db, unit, date);
                } catch (const WriteRefused &refused) {
                    return refused.message();
                }
                return {};
            },
            QStringLiteral("خطا در حذف نرخ!"),
            {}};
}

void UnitPricesWindow::chooseImportFile()
{
    if (unitId() < 0)
        return;
    const QString path =
        FileDialog::openFileName(this, QStringLiteral("فایل نرخ‌ها"), QString(), CsvFilter);
    // An empty path means the user cancelled the dialog.
    if (!path.isEmpty())
        importFile(path);
}

void UnitPricesWindow::importFile(const QString &path)
{
    int saved = 0;
    try {
        // Both handlers below return, so after a failure the list is not reloaded and no count is
        // shown. A refusal brings its own message for the user; other errors go to the reporter.
        saved = UnitPrices::importCsv(m_context.db, unitId(), path);
    } catch (const WriteRefused &refused) {
        MessageDlgRtl(refused.message(), MsgKind::Error, MsgButton::Ok);
        return;
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(QStringLiteral("خطا در ورود نرخ‌ها!"), true);
        return;
    }
    // Reloaded before the message, so the imported prices are already in the list while the count
    // is shown.
    reopen();
    MessageDlgRtl(QStringLiteral("%1 نرخ ذخیره شد.").arg(DisplayFormat::figure(QString::number(saved))),
                  MsgKind::Information, MsgButton::Ok);
}
