#include "forms/cheques/ChequesWindow.h"

#include "calendar/SolarHijriCalendar.h"
#include "core/DisplayFormat.h"
#include "core/Settings.h"
#include "core/reference/Accounts.h"
#include "forms/cheques/BankAccountFrame.h"
#include "forms/cheques/ChequeCaptions.h"
#include "forms/cheques/ChequeEditor.h"
#include "forms/cheques/ChequeStatusColor.h"
#include "ui/AccountChooser.h"
#include "ui/AppContext.h"
#include "ui/EntryEdit.h"
#include "ui/ErrorReporter.h"
#include "ui/MessageDlgRtl.h"
#include "ui/RowView.h"
#include "ui/SolarDateEdit.h"
#include "ui/UndoNotice.h"
#include <QGroupBox>

#include <QAbstractItemModel>
#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace {

const QString ReversedRangeMessage = QStringLiteral(
    "تاریخ شروع بعد از تاریخ پایان است؛ تاریخ‌ها را جابه‌جا کنید.");

QPushButton *smallButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// A square of the status colour with its caption, for the legend under the grid.
QWidget *legendItem(QWidget *parent, ChequeStatus status)
{
    auto *item = new QWidget(parent);
    auto *layout = new QHBoxLayout(item);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *square = new QLabel(item);
    square->setFixedSize(14, 14);
    // A plain QLabel doesn't paint its palette's Window colour by itself; without this the square
    // would not show the status colour set below.
    square->setAutoFillBackground(true);
    square->setFrameShape(QFrame::Box);
    QPalette colours = square->palette();
    colours.setColor(QPalette::Window, chequeStatusColor(status));
    square->setPalette(colours);
    layout->addWidget(square);
    layout->addWidget(new QLabel(chequeStatusCaption(status), item));
    return item;
}

bool passesFilter(ChequesWindow::Filter filter, ChequeStatus status)
{
    switch (filter) {
    case ChequesWindow::Filter::All:
        return true;
    case ChequesWindow::Filter::InProgress:
        return status == ChequeStatus::InProgress;
    case ChequesWindow::Filter::Passed:
        return status == ChequeStatus::Passed;
    case ChequesWindow::Filter::Returned:
        return status == ChequeStatus::Returned;
    case ChequesWindow::Filter::Void:
        return status == ChequeStatus::Void;
    }
    // A value outside the enumeration hides nothing.
    return true;
}

} // namespace

ChequesWindow::ChequesWindow(AppContext &context, QWidget *parent)
    : ListWindowBase(context, parent),
      m_accountBox(new AccountChooser(context, QStringLiteral("btnAccounts"), QString(), this)),
      m_dateFromEdit(new SolarDateEdit(this)), m_dateToEdit(new SolarDateEdit(this)),
      m_rangeNotice(new QLabel(ReversedRangeMessage, this)), m_filterButtons(new QButtonGroup(this)),
      m_passButton(smallButton(this, QStringLiteral("btnPas"), QStringLiteral("پاس شد"))),
      m_returnButton(smallButton(this, QStringLiteral("btnBargasht"), QStringLiteral("برگشت شد"))),
      m_voidButton(smallButton(this, QStringLiteral("btnBatel"), QStringLiteral("باطل شد"))),
      m_backButton(smallButton(this, QStringLiteral("btnCancelAll"), QStringLiteral("در جریان")))
{
    setObjectName(QStringLiteral("frmChecks"));
    setWindowTitle(QStringLiteral("چک و بانک"));
    view()->setObjectName(QStringLiteral("DBGridEh1"));
    setListCaption(QStringLiteral("  لیست چک‌ها  "));
    setColumns({{QStringLiteral("تاریخ چک"), ChequeCaptions::DateColumnWidth},
                {QStringLiteral("شماره چک"), 89},
                {QStringLiteral("بابت"), 201},
                {QStringLiteral("در وجه"), 185},
                {QStringLiteral("مبلغ"), 85, ListColumn::Kind::Amount},
                {QStringLiteral("وضعیت"), 88}});

    auto *top = new QHBoxLayout;
    top->addWidget(bankAccountFrame(m_accountBox, this), 1);
    top->addWidget(buildRangeBox());
    top->addWidget(buildFilterBox());
    auto *under = new QHBoxLayout;
    under->addWidget(buildStatusButtons());
    under->addStretch();
    under->addWidget(buildLegend());
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    layout->insertLayout(0, top);
    // Under the grid, above New, Edit, Delete and Close.
    layout->insertLayout(2, under);

    connect(m_accountBox, &AccountChooser::choiceChanged, this, [this] {
        rememberAccount();
        reload();
    });
    connect(view(), &RowView::currentKeyChanged, this, &ChequesWindow::updateStatusButtons);
    // Emptying the grid selects nothing without a change of the current row.
    connect(view()->model(), &QAbstractItemModel::modelReset, this, &ChequesWindow::updateStatusButtons);
    connect(m_passButton, &QPushButton::clicked, this, [this] { runMove(ChequeMoves::Move::Pass); });
    connect(m_returnButton, &QPushButton::clicked, this, [this] { runMove(ChequeMoves::Move::Return); });
    connect(m_voidButton, &QPushButton::clicked, this, [this] { runMove(ChequeMoves::Move::MakeVoid); });
    connect(m_backButton, &QPushButton::clicked, this,
            [this] { runMove(ChequeMoves::Move::BackInProgress); });
    refreshActions();
    updateStatusButtons();
    resize(900, 520);
}

// The grid is a child of the base and goes after this window's members: emptying it on the way
// out resets its model and moves its current row, and a slot of this window run then would read
// the loaded rows and the buttons already destroyed.
ChequesWindow::~ChequesWindow()
{
    disconnect(view(), nullptr, this, nullptr);
    disconnect(view()->model(), nullptr, this, nullptr);
}

QGroupBox *ChequesWindow::buildRangeBox()
{
    auto *box = new QGroupBox(QStringLiteral("  محدوده تاریخی  "), this);
    box->setObjectName(QStringLiteral("GroupBox2"));
    m_dateFromEdit->setObjectName(QStringLiteral("edtDateFrom"));
    m_dateToEdit->setObjectName(QStringLiteral("edtDateTo"));
    m_dateFromEdit->setParent(box);
    m_dateToEdit->setParent(box);
    const QList<std::pair<QString, DateTextRange (*)()>> quick{
        {QStringLiteral("امروز"), todayRange},
        {QStringLiteral("هفته جاری"), thisWeekRange},
        {QStringLiteral("ماه جاری"), thisMonthRange},
        {QStringLiteral("سال جاری"), thisYearRange},
    };
    const QStringList names{QStringLiteral("btnToday"), QStringLiteral("btnThisWeek"),
                            QStringLiteral("btnThisMonth"), QStringLiteral("btnThisYear")};
    auto *layout = new QGridLayout(box);
    layout->addWidget(new QLabel(QStringLiteral("از تاریخ:"), box), 0, 0);
    layout->addWidget(m_dateFromEdit, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("تا تاریخ:"), box), 1, 0);
    layout->addWidget(m_dateToEdit, 1, 1);
    auto *buttons = new QGridLayout;
    for (int i = 0; i < quick.size(); ++i) {
        QPushButton *button = smallButton(box, names.at(i), quick.at(i).first);
        const auto range = quick.at(i).second;
        connect(button, &QPushButton::clicked, this, [this, range] { showRange(range()); });
        buttons->addWidget(button, i / 2, i % 2);
    }
    layout->addLayout(buttons, 0, 2, 2, 1);
    m_rangeNotice->setObjectName(QStringLiteral("lblRangeNotice"));
    m_rangeNotice->setParent(box);
    QPalette warning = m_rangeNotice->palette();
    warning.setColor(QPalette::WindowText, Qt::red);
    m_rangeNotice->setPalette(warning);
    m_rangeNotice->hide();
    layout->addWidget(m_rangeNotice, 2, 0, 1, 3);
    connect(m_dateFromEdit, &SolarDateEdit::exited, this, &ChequesWindow::onDateLeft);
    connect(m_dateToEdit, &SolarDateEdit::exited, this, &ChequesWindow::onDateLeft);
    return box;
}

QGroupBox *ChequesWindow::buildFilterBox()
{
    auto *box = new QGroupBox(QStringLiteral("  وضعیت چکها  "), this);
    box->setObjectName(QStringLiteral("RadioGroup1"));
    const QStringList captions{
        QStringLiteral("همه چک‌ها"), chequeStatusCaption(ChequeStatus::InProgress),
        chequeStatusCaption(ChequeStatus::Passed), chequeStatusCaption(ChequeStatus::Returned),
        chequeStatusCaption(ChequeStatus::Void)};
    auto *layout = new QGridLayout(box);
    // Two columns, filled column by column: the first three items, then the last two.
    for (int i = 0; i < captions.size(); ++i) {
        auto *button = new QRadioButton(captions.at(i), box);
        button->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
        m_filterButtons->addButton(button, i);
        layout->addWidget(button, i % 3, i / 3);
    }
    m_filterButtons->button(0)->setChecked(true);
    connect(m_filterButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            applyFilter();
    });
    return box;
}

QWidget *ChequesWindow::buildLegend()
{
    auto *legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("pnlLegend"));
    auto *layout = new QHBoxLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const ChequeStatus status :
         {ChequeStatus::InProgress, ChequeStatus::Passed, ChequeStatus::Returned, ChequeStatus::Void})
        layout->addWidget(legendItem(legend, status));
    return legend;
}

QWidget *ChequesWindow::buildStatusButtons()
{
    auto *buttons = new QWidget(this);
    auto *layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *button : {m_passButton, m_returnButton, m_voidButton, m_backButton}) {
        button->setParent(buttons);
        layout->addWidget(button);
    }
    return buttons;
}

ChequesWindow::Filter ChequesWindow::filter() const
{
    // checkedId() is -1 when no button is checked; qMax turns that into 0, the item for all
    // cheques.
    return static_cast<Filter>(qMax(0, m_filterButtons->checkedId()));
}

void ChequesWindow::prepareToShow()
{
    ListWindowBase::prepareToShow();
    if (m_accountBox->accountId().isEmpty())
        restoreAccount();
    showRange(thisMonthRange());
}

// The account is looked up afresh: one deleted or no longer a bank account since is not offered.
void ChequesWindow::restoreAccount()
{
    const QString id = Settings::stored(Settings::Key::ChequesAccount);
    if (id.isEmpty())
        return;
    const Accounts::AccountRow account = Accounts::account(m_context.db, id);
    if (!account.payeeId.isEmpty() && account.accType == Accounts::BankKind)
        m_accountBox->setAccount(account.payeeId, account.name);
}

void ChequesWindow::rememberAccount()
{
    Settings::setValue(Settings::Key::ChequesAccount, m_accountBox->accountId());
}

void ChequesWindow::showRange(const DateTextRange &range)
{
    // Both boxes are set before the reload, because loadRows() takes the range from them and not
    // from an argument.
    m_dateFromEdit->setText(range.from);
    m_dateToEdit->setText(range.to);
    reload(view()->currentKey());
}

void ChequesWindow::onDateLeft()
{
    const QString from = m_dateFromEdit->plainText();
    const QString to = m_dateToEdit->plainText();
    // A box the date picker refused keeps the focus and its message; the list waits for a date.
    if (!isValidSolarHijriText(from) || !isValidSolarHijriText(to))
        return;
    if (from != m_loadedFrom || to != m_loadedTo)
        reload(view()->currentKey());
}

// The buttons are refreshed explicitly because the current key can stay the same while the status
// behind it changes, as after a move; a signal for a changed key would not cover that.
void ChequesWindow::reload(const QString &locateKey)
{
    reopen(locateKey);
    updateStatusButtons();
}

// Raises m_filterOnly just for the time of reopen(), so that the loadRows() it runs builds the
// rows from m_loaded without a query. This works only as long as reopen() loads the rows before it
// returns. The current cheque is located again if it passes the new filter.
void ChequesWindow::applyFilter()
{
    m_filterOnly = true;
    reopen(view()->currentKey());
    m_filterOnly = false;
    updateStatusButtons();
}

QList<ListRow> ChequesWindow::loadRows()
{
    if (!m_filterOnly) {
        m_loadedFrom = m_dateFromEdit->plainText();
        m_loadedTo = m_dateToEdit->plainText();
        // Both boxes hold valid dates here, whose text orders as the days do.
        m_rangeNotice->setVisible(m_loadedFrom > m_loadedTo);
        m_loaded =
            m_accountBox->accountId().isEmpty()
                ? QList<Cheques::ChequeRow>()
                : Cheques::listCheques(m_context.db, m_accountBox->accountId(), m_loadedFrom, m_loadedTo);
    }
    const Filter shown = filter();
    QList<ListRow> rows;
    for (const Cheques::ChequeRow &cheque : std::as_const(m_loaded)) {
        if (!passesFilter(shown, cheque.chkStatus))
            continue;
        ListRow row{cheque.chkId,
                    {},
                    {{cheque.chkDate, {}},
                     {cheque.chkNo, {}},
                     {cheque.chkBabat, {}},
                     {cheque.chkDarVajh, {}},
                     {DisplayFormat::amount(cheque.chkAmount), {}},
                     {chequeStatusCaption(cheque.chkStatus), {}}}};
        row.background = chequeStatusColor(cheque.chkStatus);
        rows << row;
    }
    return rows;
}

// Returns a pointer into m_loaded, valid only until the next full load, or null when no loaded
// cheque has the grid's current key. Callers that reload have to copy what they need first.
const Cheques::ChequeRow *ChequesWindow::currentCheque() const
{
    const QString key = view()->currentKey();
    for (const Cheques::ChequeRow &cheque : m_loaded) {
        if (cheque.chkId == key)
            return &cheque;
    }
    return nullptr;
}

// Only a cheque in progress can be passed, returned or voided, and only one that has left that
// status can be put back. For a passed cheque just the last button is enabled; with no current
// cheque all four are disabled.
void ChequesWindow::updateStatusButtons()
{
    const Cheques::ChequeRow *cheque = currentCheque();
    const bool inProgress = cheque && cheque->chkStatus == ChequeStatus::InProgress;
    m_passButton->setEnabled(inProgress);
    m_returnButton->setEnabled(inProgress);
    m_voidButton->setEnabled(inProgress);
    m_backButton->setEnabled(cheque && !inProgress);
}

ListWindowBase::EditorOutcome ChequesWindow::runEditor(bool isEdit)
{
    if (isEdit) {
        const Cheques::ChequeRow *cheque = currentCheque();
        if (!cheque)
            return {};
        if (cheque->chkStatus != ChequeStatus::InProgress) {
            MessageDlgRtl(Cheques::EditRefusalMessage, MsgKind::Warning, MsgButton::Ok);
            return {};
        }
    }
    ChequeEditor editor(m_context, this);
    editor.setEditMode(isEdit);
    editor.setBankAccount(m_accountBox->accountId(), m_accountBox->accountName());
    if (isEdit)
        editor.setChequeId(view()->currentKey());
    editor.exec();
    if (!editor.saved())
        return {};
    // A new cheque on another account: the list goes over to that account.
    if (editor.bankAccountId() != m_accountBox->accountId()) {
        m_accountBox->setAccount(editor.bankAccountId(), editor.bankAccountName());
        rememberAccount();
    }
    showDate(Cheques::cheque(m_context.db, editor.chequeId()));
    return {true, editor.chequeId()};
}

// A cheque just saved with a date outside the range would vanish from the list: the range
// widens to take it in, so that the list can show it as the current row.
void ChequesWindow::showDate(const std::optional<Cheques::ChequeRow> &cheque)
{
    if (!cheque)
        return;
    const QString date = cheque->chkDate;
    const QString from = m_dateFromEdit->plainText();
    const QString to = m_dateToEdit->plainText();
    if (!isValidSolarHijriText(from) || !isValidSolarHijriText(to) || from > to)
        return;
    if (date < from)
        m_dateFromEdit->setText(date);
    if (date > to)
        m_dateToEdit->setText(date);
}

ListWindowBase::DeletePlan ChequesWindow::planDelete(const ListRow &row)
{
    AppContext &context = m_context;
    const QString chequeId = row.key;
    // Only a cheque in progress may go: any other is refused before the question, so that the
    // user is never asked for what cannot be done. The status is read afresh, not from the rows
    // loaded earlier.
    const std::optional<Cheques::ChequeRow> stored = Cheques::cheque(context.db, chequeId);
    if (stored && stored->chkStatus != ChequeStatus::InProgress) {
        MessageDlgRtl(Cheques::DeleteRefusalMessage, MsgKind::Warning, MsgButton::Ok);
        return {};
    }
    // A failure goes to the general error report with its cause, where the base would show the
    // heading alone, and the list is reopened on the same cheque, which shows what is stored.
    return {QStringLiteral("آیا مایل به حذف چک انتخاب شده هستید؟"),
            [&context, chequeId] {
                try {
                    if (Cheques::deleteCheque(context.db, chequeId) == Cheques::DeleteOutcome::NotInProgress)
                        MessageDlgRtl(Cheques::DeleteRefusalMessage, MsgKind::Warning, MsgButton::Ok);
                } catch (const std::exception &) {
                    context.errorReporter.reportError();
                }
                return QString();
            },
            QString(), chequeId};
}

void ChequesWindow::runMove(ChequeMoves::Move move)
{
    const Cheques::ChequeRow *cheque = currentCheque();
    if (!cheque || !ChequeMoves::allowed(move, cheque->chkStatus))
        return;
    const QString chequeId = cheque->chkId;
    // The button pressed is disabled once the cheque has moved on, and the focus would land on
    // whatever control comes next: the user goes on from the list, on the same cheque.
    if (MessageDlgRtl(ChequeMoves::question(move, cheque->chkNo, cheque->chkDate), MsgKind::Confirmation,
                      MsgButton::Yes | MsgButton::No) != MsgResult::Yes) {
        view()->setFocus();
        return;
    }
    try {
        ChequeMoves::apply(m_context.db, chequeId, move);
        UndoNotice::tellWritten();
    } catch (const std::exception &) {
        m_context.errorReporter.reportError();
    }
    reload(chequeId);
    view()->setFocus();
}
