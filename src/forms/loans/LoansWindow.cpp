/*
 * Shows the loans in the upper grid and the current loan's instalments in the lower one, with a
 * summary and payment buttons beneath. Loading the instalments also refreshes m_paidTerms and
 * m_summary, so the rows, the buttons and the totals come from the same read. Each instalment
 * action takes its keys from the two grids, and after a change reloads only the lower grid at the
 * same instalment. The base can call in before the footer exists, which is why the label and
 * button pointers start null and are tested before use.
 */
#include "forms/loans/LoansWindow.h"

#include "core/DisplayFormat.h"
#include "core/loans/LoanStore.h"
#include "core/loans/LoanTermStore.h"
#include "forms/loans/InstalmentEditor.h"
#include "forms/loans/InstalmentPaymentEditor.h"
#include "forms/loans/LoanEditor.h"
#include "ui/AppContext.h"
#include "ui/DisplayChoiceNotice.h"
#include "ui/RowView.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The buttons start disabled and stay so until updateInstalmentButtons finds a current instalment.
// Auto-default is off so that Enter in the window does not press one of them.
QPushButton *instalmentButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setEnabled(false);
    return button;
}

QLabel *valueLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setMinimumWidth(110);
    return label;
}

} // namespace

// The order matters: the detail view has to exist before the footer is put into its box, and the
// footer's buttons before the connections that use them.
LoansWindow::LoansWindow(AppContext &context, QWidget *parent) : ListWindowBase(context, parent)
{
    setObjectName(QStringLiteral("frmLoans"));
    setWindowTitle(QStringLiteral("وام‌ها و اقساط"));
    setListCaption(QStringLiteral("  لیست وام‌ها  "));
    view()->setObjectName(QStringLiteral("DBGridEh1"));
    setColumns({{QStringLiteral("عنوان وام"), 191},
                {QStringLiteral("تاریخ دریافت"), 69},
                {QStringLiteral("مبلغ وام"), 80, ListColumn::Kind::Amount},
                {QStringLiteral("تعداد اقساط"), 70}});
    RowView *terms = addDetailView({{QStringLiteral("ردیف"), 37},
                                    {QStringLiteral("تاریخ قسط"), 78},
                                    {QStringLiteral("مبلغ قسط"), 83, ListColumn::Kind::Amount}},
                                   QStringLiteral("  اقساط  "));
    terms->setObjectName(QStringLiteral("DBGridEh2"));
    // The footer shares the instalments' box: keep several instalments in sight above it.
    terms->setMinimumHeight(200);
    buildInstalmentFooter();
    resize(560, 680);

    connect(terms, &RowView::currentKeyChanged, this, &LoansWindow::updateInstalmentButtons);
    // After the base has reloaded the instalments of the newly current loan.
    connect(view(), &RowView::currentKeyChanged, this, &LoansWindow::updateInstalmentButtons);
    // A double click is a shortcut for the pay button and obeys the same condition, so on a paid
    // instalment it does nothing.
    connect(terms, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_payButton->isEnabled())
            payInstalment();
    });
    // With no loan current the instalments are emptied without a load of their own; the summary
    // then counts nothing.
    connect(terms->model(), &QAbstractItemModel::modelReset, this, [this] {
        if (view()->currentKey().isEmpty())
            showSummary({});
    });
    // Covers a window that opens without a loan: the connection above cannot report a reset that
    // happened before it was made.
    if (view()->currentKey().isEmpty())
        showSummary({});
    connect(m_payButton, &QPushButton::clicked, this, &LoansWindow::payInstalment);
    connect(m_editTermButton, &QPushButton::clicked, this, &LoansWindow::editInstalment);
    connect(m_deletePaymentButton, &QPushButton::clicked, this, &LoansWindow::deletePayment);
    updateInstalmentButtons();
    // writeSummary works from the kept m_summary, so the figures can be written again in another
    // display format without reading the database.
    DisplayChoiceNotice::follow(this, &LoansWindow::writeSummary);
}

// The grids are children of the base and go after this window's members: emptying the
// instalments on the way out would run the summary over labels already destroyed.
LoansWindow::~LoansWindow()
{
    // The null signal drops every connection from the model to this window. That includes the
    // reset lambda, because it was connected with this window as its context.
    disconnect(detailView()->model(), nullptr, this, nullptr);
}

// The summary and the instalment buttons sit in the instalments' box, under their grid.
void LoansWindow::buildInstalmentFooter()
{
    // The labels and buttons are children of the box, not of the window, so they move and hide
    // together with the instalment grid.
    QWidget *box = detailView()->parentWidget();
    m_paidSumLabel = valueLabel(QStringLiteral("lblPaidSum"), box);
    m_remainingSumLabel = valueLabel(QStringLiteral("lblRemainSum"), box);
    m_paidCountLabel = valueLabel(QStringLiteral("lblPaidCount"), box);
    m_remainingCountLabel = valueLabel(QStringLiteral("lblRemainCount"), box);
    m_payButton = instalmentButton(QStringLiteral("BitBtn5"), QStringLiteral("پرداخت قسط"), box);
    m_editTermButton = instalmentButton(QStringLiteral("BitBtn6"), QStringLiteral("ویرایش"), box);
    m_deletePaymentButton = instalmentButton(QStringLiteral("BitBtn7"), QStringLiteral("حذف پرداخت"), box);

    auto *summary = new QGridLayout;
    summary->addWidget(new QLabel(QStringLiteral("مبلغ پرداخت شده:"), box), 0, 0);
    summary->addWidget(m_paidSumLabel, 0, 1);
    summary->addWidget(new QLabel(QStringLiteral("پرداخت شده:"), box), 0, 2);
    summary->addWidget(m_paidCountLabel, 0, 3);
    summary->addWidget(new QLabel(QStringLiteral("مبلغ اقساط مانده:"), box), 1, 0);
    summary->addWidget(m_remainingSumLabel, 1, 1);
    summary->addWidget(new QLabel(QStringLiteral("باقیمانده:"), box), 1, 2);
    summary->addWidget(m_remainingCountLabel, 1, 3);
    // The empty fifth column takes the spare width, which keeps each caption next to its figure.
    summary->setColumnStretch(4, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_payButton);
    buttons->addWidget(m_editTermButton);
    buttons->addWidget(m_deletePaymentButton);
    buttons->addStretch();

    // The cast is unchecked and relies on addDetailView giving the box a QBoxLayout. A change of
    // layout type there has to be followed here.
    auto *layout = static_cast<QBoxLayout *>(box->layout());
    layout->addLayout(summary);
    layout->addLayout(buttons);
}

// The row key is the loan's id, which view()->currentKey() later hands to the editors and the
// delete. The cells follow the order of the columns set in the constructor.
QList<ListRow> LoansWindow::loadRows()
{
    QList<ListRow> rows;
    for (const LoanRow &loan : LoanStore::list(m_context.db)) {
        rows << ListRow{loan.loanId,
                        {},
                        {{loan.title, {}},
                         {loan.loanDate, {}},
                         {DisplayFormat::amount(loan.totalValue), {}},
                         {loan.term, {}}}};
    }
    return rows;
}

// Term numbers repeat from loan to loan, so the map is cleared first. Otherwise a paid instalment
// 3 of the previous loan could decide the buttons for a loan that has no such entry.
QList<ListRow> LoansWindow::loadDetailRows(const ListRow &masterRow)
{
    const QList<LoanTermRow> terms = LoanTermStore::terms(m_context.db, masterRow.key);
    m_paidTerms.clear();
    QList<ListRow> rows;
    for (const LoanTermRow &term : terms) {
        // The term number is both the row key and the first cell: instalment 3 has the key "3",
        // which currentTermNo turns back into 3.
        const QString key = QString::number(term.termNo);
        m_paidTerms.insert(key, term.isPaid());
        ListRow row{key, {}, {{key, {}}, {term.dueDate, {}}, {DisplayFormat::amount(term.termValue), {}}}};
        row.struckOut = term.isPaid();
        rows << row;
    }
    showSummary(terms);
    return rows;
}

void LoansWindow::showSummary(const QList<LoanTermRow> &terms)
{
    // The base loads the first instalments while the window is still being built.
    if (!m_paidSumLabel)
        return;
    m_summary = LoanSummary::of(terms);
    writeSummary();
}

void LoansWindow::writeSummary()
{
    // The grids' format leaves a zero empty; a summary line reads better with the figure.
    const auto sum = [](double amount) { return DisplayFormat::amountWithUnit(amount); };
    m_paidSumLabel->setText(sum(m_summary.paidSum));
    m_remainingSumLabel->setText(sum(m_summary.remainingSum));
    m_paidCountLabel->setText(DisplayFormat::digits(QString::number(m_summary.paidCount)));
    m_remainingCountLabel->setText(DisplayFormat::digits(QString::number(m_summary.remainingCount)));
}

void LoansWindow::updateInstalmentButtons()
{
    // Null until buildInstalmentFooter has run.
    if (!m_payButton)
        return;
    const QString key = detailView()->currentKey();
    const bool hasTerm = !key.isEmpty() && m_paidTerms.contains(key);
    // A key that is not in the map also gives false here, which would read as unpaid; hasTerm is
    // what keeps the buttons off in that case.
    const bool paid = m_paidTerms.value(key);
    m_payButton->setEnabled(hasTerm && !paid);
    m_editTermButton->setEnabled(hasTerm && !paid);
    m_deletePaymentButton->setEnabled(hasTerm && paid);
}

// Gives 0 when no instalment is current. The actions do not meet that case, because their buttons
// are enabled only for a key found in m_paidTerms.
int LoansWindow::currentTermNo() const
{
    return detailView()->currentKey().toInt();
}

// The buttons are updated explicitly because the key can be the same before and after. Paying
// instalment 4 leaves "4" current while its state turns from unpaid to paid, so a change of key
// cannot be counted on to signal it.
void LoansWindow::reloadInstalmentsAt(int termNo)
{
    reloadDetail();
    detailView()->locate(QString::number(termNo));
    updateInstalmentButtons();
}

// After saving a new loan the returned key is the one the insert produced; for an edit it is the
// key passed in. A new loan that was cancelled returns an empty key with saved() false.
ListWindowBase::EditorOutcome LoansWindow::runEditor(bool isEdit)
{
    LoanEditor editor(m_context, this);
    editor.setEditMode(isEdit);
    if (isEdit)
        editor.setLoanId(view()->currentKey());
    editor.exec();
    return {editor.saved(), editor.loanId()};
}

// Nothing is deleted here: the plan carries the question, the action and the failure text. The
// action captures a copy of the key because it runs after this method has returned, when the row
// reference may no longer hold.
ListWindowBase::DeletePlan LoansWindow::planDelete(const ListRow &row)
{
    return {QStringLiteral("آیا مایل به حذف رکورد جاری هستید؟") + u'\n' +
                QStringLiteral(
                    "در صورتی که عملیات حذف را انجام دهید، اطلاعات تمامی اقساط پرداخت شده نیز حذف خواهد شد"),
            [this, loanId = row.key] {
                LoanStore::remove(m_context.db, loanId);
                return QString();
            },
            QStringLiteral("خطا در حذف اطلاعات وام"),
            {}};
}

// The term number is read before the dialog opens and used again afterwards, so the reload returns
// to the instalment that was paid. A cancelled dialog reloads nothing.
void LoansWindow::payInstalment()
{
    const int termNo = currentTermNo();
    InstalmentPaymentEditor dialog(m_context, this);
    dialog.setInstalment(view()->currentKey(), termNo);
    dialog.exec();
    if (dialog.saved())
        reloadInstalmentsAt(termNo);
}

void LoansWindow::editInstalment()
{
    const int termNo = currentTermNo();
    InstalmentEditor editor(m_context, this);
    editor.setInstalment(view()->currentKey(), termNo);
    editor.exec();
    if (editor.saved())
        reloadInstalmentsAt(termNo);
}

// Takes back the payment, not the instalment: the row stays and becomes payable again after the
// reload. Both keys are fixed before the question is asked, so the action works on the instalment
// that was current at the click.
void LoansWindow::deletePayment()
{
    const int termNo = currentTermNo();
    const QString loanId = view()->currentKey();
    const DeleteOutcome outcome = runDelete({QStringLiteral("آیا مایل به حذف اطلاعات پرداخت قسط جاری هستید؟"),
                                             [this, loanId, termNo] {
                                                 LoanTermStore::deletePayment(m_context.db, loanId, termNo);
                                                 return QString();
                                             },
                                             QStringLiteral("خطا در حذف پرداخت قسط"),
                                             {}});
    if (outcome.reopen)
        reloadInstalmentsAt(termNo);
    // The focus goes to the loan list whether or not the payment was deleted.
    view()->setFocus();
}
