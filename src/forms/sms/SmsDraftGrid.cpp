/*
 * Shows drafts as table rows and reports the user's ticks. setDrafts builds the rows and must come
 * first; showCheck and showChoice then fill cells of rows that exist. showMarks derives the mark
 * text and the colours of a row from the lists kept by row number, so each of them is set before
 * it runs. While the grid writes its own cells m_filling is on, which keeps those writes from
 * going out as ticks of the user.
 */
#include "forms/sms/SmsDraftGrid.h"

#include "core/DisplayFormat.h"
#include "core/units/UnitAmount.h"
#include "ui/CellTextDelegate.h"

#include <QHeaderView>

namespace {

const QColor StoredBackground(0xE4, 0xE4, 0xE4);
const QColor DiffersBackground(0xFF, 0xE0, 0xE0);
const QColor FirstDifferenceBackground(0xFF, 0xA8, 0xA8);

} // namespace

// Amounts and balances (a negative balance keeps its minus on the left); another unit's with its
// decimals, so that a dollar statement's cents show.
QString SmsDraftGrid::amountText(double amount) const
{
    // The unit is read at the time of the call, and setUnit only stores it: set it before
    // setDrafts and showCheck, as texts already in the cells are not written again.
    return m_unit.id == RialUnitId ? DisplayFormat::amount(amount) : UnitAmount::number(amount, m_unit);
}

SmsDraftGrid::SmsDraftGrid(QWidget *parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("grdDrafts"));
    setColumnCount(ColumnCount);
    setHorizontalHeaderLabels({QString(), QStringLiteral("تاریخ"), QStringLiteral("ساعت"),
                               QStringLiteral("نوع"), QStringLiteral("مبلغ"), QStringLiteral("مانده بانک"),
                               QStringLiteral("مانده برنامه"), QStringLiteral("علامت"),
                               QStringLiteral("عنوان"), QStringLiteral("گروه"), QStringLiteral("برچسب"),
                               QStringLiteral("عضو خانواده")});
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    // As in every grid of the program: amounts left to right and never cut, names in their own
    // direction.
    setItemDelegate(new CellTextDelegate(this));
    // Widths that fit the widest date, amount and mark; the title takes what is left. The
    // header's own minimum would widen the tick column, so it goes first.
    horizontalHeader()->setMinimumSectionSize(28);
    const int widths[ColumnCount] = {28, 84, 50, 62, 100, 105, 105, 130, 160, 120, 90, 100};
    for (int column = 0; column < ColumnCount; ++column)
        setColumnWidth(column, widths[column]);
    // 130 is only the least width: marks that measure 170 in the current font get 170, marks that
    // measure 110 keep 130.
    setColumnWidth(MarkColumn, qMax(widths[MarkColumn], widestMarksWidth()));
    horizontalHeader()->setSectionResizeMode(TitleColumn, QHeaderView::Stretch);
    setWordWrap(false);

    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // itemChanged comes for colours and fonts as well as for ticks, and showMarks paints the
        // tick cell too. Without the flag a balance check would emit tickChanged, and a listener
        // that answers a tick with another check would run in a circle.
        if (m_filling || item->column() != TickColumn)
            return;
        emit tickChanged(item->row(), item->checkState() == Qt::Checked);
    });
}

// Every mark at once, in the bold of a first difference: the most the mark cell ever shows.
int SmsDraftGrid::widestMarksWidth() const
{
    QFont bold = font();
    bold.setBold(true);
    // DiffersMark is left out because showMarks never puts it beside FirstDifferenceMark.
    const QString all = QStringList{StoredMark, FirstDifferenceMark, DateAssumedMark}.join(MarkSeparator);
    return QFontMetrics(bold).horizontalAdvance(all) + CellTextDelegate::fittingWidth(this, QString());
}

// Returns the item of a cell, made on first use with the flags and alignment of its column, so
// callers never meet a null item. The table owns the item after setItem.
QTableWidgetItem *SmsDraftGrid::cell(int row, int column)
{
    QTableWidgetItem *item = this->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        const bool amount =
            column == AmountColumn || column == BankBalanceColumn || column == ProgramBalanceColumn;
        if (amount || column == DateColumn || column == TimeColumn)
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (amount)
            item->setData(CellTextDelegate::AmountRole, true);
        setItem(row, column, item);
    }
    return item;
}

void SmsDraftGrid::setDrafts(const QList<SmsDraft> &drafts, const QList<bool> &ticked,
                             const QList<bool> &stored)
{
    m_filling = true;
    // Drops the old items with their tooltips, colours and choice texts; cell() makes new ones
    // below. The caller has to give the choices again through showChoice.
    clearContents();
    setRowCount(int(drafts.size()));
    m_stored = stored;
    m_dateAssumed.clear();
    // The old check belongs to the old rows. Until showCheck runs, showMarks finds no entry and
    // takes a default one.
    m_check.clear();
    for (int row = 0; row < int(drafts.size()); ++row) {
        const SmsDraft &draft = drafts.at(row);
        QTableWidgetItem *tick = cell(row, TickColumn);
        // cell() makes items without a check box, so the tick column adds the flag here.
        tick->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        tick->setCheckState(ticked.value(row) ? Qt::Checked : Qt::Unchecked);
        cell(row, DateColumn)->setText(draft.date);
        cell(row, TimeColumn)->setText(draft.time);
        cell(row, KindColumn)
            ->setText(draft.kind == TransactionType::Receipt ? QStringLiteral("دریافت")
                                                             : QStringLiteral("پرداخت"));
        cell(row, AmountColumn)->setText(amountText(draft.amount));
        cell(row, BankBalanceColumn)->setText(draft.balance ? amountText(*draft.balance) : QString());
        cell(row, TitleColumn)->setToolTip(draft.message);
        // Appended before showMarks, which looks this row up in the list.
        m_dateAssumed << !draft.dateFromMessage;
        showMarks(row);
    }
    m_filling = false;
}

void SmsDraftGrid::showCheck(const QList<SmsBalanceCheck::Row> &rows)
{
    m_filling = true;
    m_check = rows;
    // Stops at the shorter of the two; rows without a check result keep the balance text they had.
    for (int row = 0; row < rowCount() && row < int(rows.size()); ++row) {
        cell(row, ProgramBalanceColumn)->setText(amountText(rows.at(row).programBalance));
        showMarks(row);
    }
    m_filling = false;
}

// Rebuilds the marks of one row from nothing, so it can run again after each check. The parts are
// joined in a fixed order: a stored draft that is the first difference and has an assumed date
// shows all three, with the separator between them.
void SmsDraftGrid::showMarks(int row)
{
    const bool stored = m_stored.value(row);
    const SmsBalanceCheck::Row check = m_check.value(row);
    QStringList marks;
    if (stored)
        marks << StoredMark;
    if (check.firstDifference)
        marks << FirstDifferenceMark;
    else if (check.differs)
        marks << DiffersMark;
    if (m_dateAssumed.value(row))
        marks << DateAssumedMark;
    cell(row, MarkColumn)->setText(marks.join(MarkSeparator));

    // The marking colours are light whatever the skin: a marked cell gets dark text, or a dark
    // skin's light text would vanish on it.
    const auto paint = [this, row](int column, const QColor &background) {
        QTableWidgetItem *item = cell(row, column);
        // An empty brush gives the cell back to the skin, which removes the colour of an earlier
        // check.
        item->setBackground(background.isValid() ? QBrush(background) : QBrush());
        item->setForeground(background.isValid() ? QBrush(Qt::black) : QBrush());
    };
    const QColor rowBackground = stored ? StoredBackground : QColor();
    for (int column = 0; column < ColumnCount; ++column)
        paint(column, rowBackground);
    // Painted after the row, so that the difference wins: a stored row that differs stays grey
    // except for its two balances and its mark.
    if (check.differs) {
        const QColor marked = check.firstDifference ? FirstDifferenceBackground : DiffersBackground;
        for (const int column : {int(BankBalanceColumn), int(ProgramBalanceColumn), int(MarkColumn)})
            paint(column, marked);
    }
    QFont font = this->font();
    // Set either way, or a row that was the first difference before a tick changed would stay
    // bold.
    font.setBold(check.firstDifference);
    cell(row, MarkColumn)->setFont(font);
}

void SmsDraftGrid::showChoice(int row, const QString &title, const QString &group, const QString &tag,
                              const QString &family)
{
    m_filling = true;
    cell(row, TitleColumn)->setText(title);
    cell(row, GroupColumn)->setText(group);
    cell(row, TagColumn)->setText(tag);
    cell(row, FamilyColumn)->setText(family);
    m_filling = false;
}

// A row that is not in the grid has no item and counts as not ticked.
bool SmsDraftGrid::isTicked(int row) const
{
    const QTableWidgetItem *tick = item(row, TickColumn);
    return tick && tick->checkState() == Qt::Checked;
}
