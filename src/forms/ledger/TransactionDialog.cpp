/*
 * Builds the form for one payment, receipt or transfer and turns its widgets into a
 * TransactionInput that is checked and then stored. The constructor creates the boxes, and
 * prepareToShow then fills the tag and family lists and either loads the stored transaction or
 * starts a new one dated today. A change of type resets the group and, through it, the judgement;
 * a change of either account re-reads the two units, which decide whether a second amount is asked
 * for and how amounts and the rate are shown. Validation and saving both go through readInput, so
 * they see the widgets in the same way. Several steps depend on order: lists before loading, type
 * before group, accounts before amounts.
 */
#include "forms/ledger/TransactionDialog.h"

#include "calendar/Clock.h"
#include "calendar/PersianWords.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/AmountFormat.h"
#include "core/DisplayFormat.h"
#include "core/WriteChecks.h"
#include "core/reference/Accounts.h"
#include "core/reference/Family.h"
#include "core/reference/Tags.h"
#include "core/transactions/TransactionStore.h"
#include "core/transactions/TransactionValidation.h"
#include "core/units/UnitAmount.h"
#include "core/units/UnitPrices.h"
#include "core/units/UnitStore.h"
#include "ui/AccountChooser.h"
#include "ui/AppContext.h"
#include "ui/CalculatorDialog.h"
#include "ui/EnterMovesFocus.h"
#include "ui/EntryEdit.h"
#include "ui/GroupChooser.h"
#include "ui/MessageDlgRtl.h"
#include "ui/NamedWidget.h"
#include "ui/ReadableColor.h"
#include "ui/ReferencePictures.h"
#include "ui/SolarDateEdit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

namespace {

const QString Caption = QStringLiteral("دریافت و پرداخت");
// Row 0 of the tag and family choices. Because of it a record's place in the combo is one more
// than its place in the list kept beside it, which fillPictureList, loadTransaction and readInput
// have to agree on.
const QString NoneItem = QStringLiteral("<انتخاب نشده است>");

// The colour of a judgement, readable on the window: the red and green of a light window are
// brightened on a dark one, and "not judged" is in the window's own text colour.
QColor judgementColor(Judgement judgement, const QPalette &palette)
{
    // Readability is measured against the window colour of the palette passed in, so the result
    // holds for that palette; after a change of theme it has to be asked for again.
    const QColor window = palette.color(QPalette::Window);
    switch (judgement) {
    case Judgement::Extra:
        return readableColor(Qt::red, window);
    case Judgement::Necessary:
        return readableColor(QColor(0x00, 0x80, 0x00), window);
    case Judgement::Unjudged:
        break;
    }
    return palette.color(QPalette::WindowText);
}

QIcon dotIcon(const QColor &color)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is the same hue with its brightness divided by 1.4, which keeps the dot's edge
    // visible. The circle starts at 1.5 and is 11 wide, so the one-pixel pen stays inside the
    // 14-pixel picture.
    painter.setPen(color.darker(140));
    painter.setBrush(color);
    painter.drawEllipse(QRectF(1.5, 1.5, 11, 11));
    return QIcon(pixmap);
}

// A pocket calculator: a display over a few keys.
QIcon calculatorIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(QColor(0xE8, 0xE8, 0xE8));
    painter.drawRect(2, 0, 11, 15);
    painter.fillRect(4, 2, 8, 3, QColor(0x9C, 0xC8, 0x9C));
    // Nine keys of 2 by 2 pixels, 3 pixels apart: columns at x 4, 7 and 10, rows at y 7, 10 and
    // 13. The last row covers y 13 and 14 and so ends just above the body's lower outline at 15.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter.fillRect(4 + column * 3, 7 + row * 3, 2, 2, QColor(0x40, 0x40, 0x40));
    return QIcon(pixmap);
}

// A small picture button owned by its parent. It takes no keyboard focus, so clicking it leaves
// the focus where it was and Tab passes it by. An empty hint sets no tooltip.
QToolButton *flatButton(QWidget *parent, const QString &name, const QIcon &icon, const QString &hint = {})
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    if (!hint.isEmpty())
        button->setToolTip(hint);
    return button;
}

// Wide enough for a group's path or an account's name.
template <typename Chooser> Chooser *chooser(Chooser *box)
{
    box->chooseButton()->setMinimumWidth(280);
    return box;
}

// Changes a copy of the label's own font, so its family and size stay as they are.
void setBold(QLabel *label, bool bold)
{
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
}

} // namespace

// The build methods fill the member pointers that the later steps use, so the field registration
// and the first onSidesChanged come after them. Within the boxes, too, signals are connected once
// the widgets they concern exist.
TransactionDialog::TransactionDialog(AppContext &context, QWidget *parent) : EditorWindowBase(context, parent)
{
    setObjectName(QStringLiteral("frmTransactions"));
    setWindowTitle(Caption);
    saveButton()->setObjectName(QStringLiteral("BitBtn1"));
    cancelButton()->setObjectName(QStringLiteral("BitBtn2"));

    // Two columns, so that the dialog fits on a laptop screen: what the money is (type, group,
    // date, amount, description) first, then who pays and receives and how it is classified.
    auto *whatColumn = new QVBoxLayout;
    auto *whoColumn = new QVBoxLayout;
    auto *columns = new QHBoxLayout;
    columns->addLayout(whatColumn, 1);
    columns->addLayout(whoColumn, 1);
    bodyLayout()->addLayout(columns);
    whatColumn->addWidget(buildTypeBox());
    whatColumn->addWidget(buildGroupBox());
    whatColumn->addWidget(buildOperationBox());
    whatColumn->addStretch(1);
    whoColumn->addWidget(buildAccountsBox());

    auto *tagGroup =
        namedWidget<QGroupBox>(this, QStringLiteral("GroupBox3"), QStringLiteral("  برچسب گذاری  "));
    m_tagBox = new QComboBox(tagGroup);
    m_tagBox->setObjectName(QStringLiteral("cbTag"));
    m_tagBox->setIconSize(QSize(16, 16));
    (new QHBoxLayout(tagGroup))->addWidget(m_tagBox);
    auto *familyGroup =
        namedWidget<QGroupBox>(this, QStringLiteral("GroupBox5"), QStringLiteral("  افراد خانواده  "));
    m_familyBox = new QComboBox(familyGroup);
    m_familyBox->setObjectName(QStringLiteral("cbFamily"));
    m_familyBox->setIconSize(QSize(16, 16));
    (new QHBoxLayout(familyGroup))->addWidget(m_familyBox);
    EnterMovesFocus::install(m_tagBox);
    EnterMovesFocus::install(m_familyBox);
    whoColumn->addWidget(tagGroup);
    whoColumn->addWidget(familyGroup);
    whoColumn->addWidget(buildJudgementBox());
    whoColumn->addStretch(1);

    // The keys are the field names that the results of validateInput carry, which ties a failed
    // check to a widget. For an account that widget is the chooser's button, the part the user
    // operates.
    registerField(TransactionValidation::PayerField, m_payerBox->chooseButton());
    registerField(TransactionValidation::ReceiverField, m_receiverBox->chooseButton());
    registerField(TransactionValidation::DateField, m_dateEdit);
    registerField(TransactionValidation::AmountField, m_amountEdit);
    registerField(TransactionValidation::ReceivedAmountField, m_receivedEdit);

    // No account is chosen yet, so both units are empty and the received amount, its price button
    // and the rate are hidden. Without this call they would be visible until the first account was
    // picked.
    onSidesChanged();
}

QGroupBox *TransactionDialog::buildTypeBox()
{
    m_typeBox = namedWidget<QGroupBox>(this, QStringLiteral("rgType"), QStringLiteral("  نوع عملیات  "));
    m_typeButtons = new QButtonGroup(m_typeBox);
    m_typeButtons->setObjectName(QStringLiteral("rgTypeButtons"));
    auto *layout = new QHBoxLayout(m_typeBox);
    // The order is a contract: a caption's position becomes the button's id, readInput casts that
    // id to TransactionType, and onTypeChanged passes it on as the group type. The second caption,
    // for example, gets id 1, the object name rgType1 and group type "1". Reordering the captions
    // would store transactions under the wrong type.
    const QStringList captions{QStringLiteral("پرداخت"), QStringLiteral("دریافت"), QStringLiteral("انتقال")};
    for (int position = 0; position < captions.size(); ++position) {
        auto *button = new QRadioButton(captions.at(position), m_typeBox);
        button->setObjectName(QStringLiteral("rgType%1").arg(position));
        EnterMovesFocus::install(button);
        m_typeButtons->addButton(button, position);
        layout->addWidget(button, 1);
    }
    // Checked before the signal is connected on purpose: onTypeChanged uses the group chooser and
    // the account labels, which the constructor builds after this box. For a new transaction
    // prepareToShow makes that first call instead.
    m_typeButtons->button(0)->setChecked(true);
    // Toggling on is what a change of position does, whether the user or the program made it.
    connect(m_typeButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // Moving from one radio button to another raises the signal twice, once for the button
        // that goes off and once for the one that comes on. Acting on the second kind alone runs
        // onTypeChanged once per change.
        if (checked)
            onTypeChanged();
    });
    return m_typeBox;
}

QGroupBox *TransactionDialog::buildGroupBox()
{
    auto *box = namedWidget<QGroupBox>(this, QStringLiteral("GroupBox1"), QStringLiteral("  گروه  "));
    m_groupBox = chooser(
        new GroupChooser(m_context, QStringLiteral("btnGroups"), QStringLiteral("SpeedButton1"), box));
    auto *layout = new QHBoxLayout(box);
    layout->addWidget(namedWidget<QLabel>(box, QStringLiteral("Label1"), QStringLiteral("گروه:")));
    layout->addWidget(m_groupBox, 1);
    connect(m_groupBox, &GroupChooser::choiceChanged, this, &TransactionDialog::onGroupChanged);
    return box;
}

QGroupBox *TransactionDialog::buildOperationBox()
{
    auto *box =
        namedWidget<QGroupBox>(this, QStringLiteral("GroupBox4"), QStringLiteral("  اطلاعات عملیات  "));
    m_dateEdit = new SolarDateEdit(box);
    m_dateEdit->setObjectName(QStringLiteral("edtTransDate"));
    m_amountEdit = new EntryEdit(box);
    m_amountEdit->setObjectName(QStringLiteral("edtTransAmount"));
    m_amountEdit->setOnlyDigits(true);
    // The box itself refuses more than 15 digits (EntryEdit), with a message instead of a cut.
    m_amountEdit->setDigitGrouping(true);
    auto *calculatorButton =
        flatButton(box, QStringLiteral("SpeedButton2"), calculatorIcon(), QStringLiteral("ماشین حساب"));
    m_amountWordsLabel = namedWidget<QLabel>(box, QStringLiteral("Label4"), QString());
    m_amountWordsLabel->setWordWrap(true);
    m_receivedLabel = namedWidget<QLabel>(box, QStringLiteral("Label6"), QStringLiteral("مبلغ دریافتی:"));
    m_receivedEdit = new EntryEdit(box);
    m_receivedEdit->setObjectName(QStringLiteral("edtTransAmount2"));
    m_receivedEdit->setOnlyDigits(true);
    m_receivedEdit->setDigitGrouping(true);
    m_ratePriceButton = new QToolButton(box);
    m_ratePriceButton->setObjectName(QStringLiteral("btnPriceRate"));
    m_ratePriceButton->setText(QStringLiteral("نرخ روز"));
    m_ratePriceButton->setToolTip(QStringLiteral(
        "مبلغ دریافتی از نرخ‌های ثبت‌شده در تاریخ عملیات"));
    // Reached by the mouse or Alt; Tab goes from one amount to the next.
    m_ratePriceButton->setFocusPolicy(Qt::NoFocus);
    m_rateLabel = namedWidget<QLabel>(box, QStringLiteral("lblRate"), QString());
    m_rateLabel->setWordWrap(true);
    m_titleEdit = new QPlainTextEdit(box);
    m_titleEdit->setObjectName(QStringLiteral("edtTransTitle"));
    m_titleEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_titleEdit->setTabChangesFocus(true);
    m_titleEdit->setFixedHeight(70);
    // The box does not take the window's direction by itself: a Persian description would
    // start at the left edge.
    QTextOption paragraphs = m_titleEdit->document()->defaultTextOption();
    paragraphs.setTextDirection(layoutDirection());
    // AlignAbsolute makes left and right mean the physical sides. Without it Qt may mirror them
    // for right-to-left text, and the right alignment chosen here could end up on the left.
    paragraphs.setAlignment((layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) |
                            Qt::AlignAbsolute);
    m_titleEdit->document()->setDefaultTextOption(paragraphs);

    auto *amount = new QHBoxLayout;
    amount->addWidget(m_amountEdit, 1);
    amount->addWidget(calculatorButton);
    auto *received = new QHBoxLayout;
    received->addWidget(m_receivedEdit, 1);
    received->addWidget(m_ratePriceButton);

    auto *layout = new QGridLayout(box);
    layout->addWidget(namedWidget<QLabel>(box, QStringLiteral("Label2"), QStringLiteral("تاریخ:")), 0, 0);
    layout->addWidget(m_dateEdit, 0, 1, Qt::AlignLeading);
    layout->addWidget(namedWidget<QLabel>(box, QStringLiteral("Label3"), QStringLiteral("مبلغ:")), 1, 0);
    layout->addLayout(amount, 1, 1);
    layout->addWidget(m_amountWordsLabel, 2, 1);
    // Rows 3 and 4 matter when money passes between accounts of different units. onSidesChanged
    // hides their widgets otherwise, and the grid gives hidden widgets no room.
    layout->addWidget(m_receivedLabel, 3, 0);
    layout->addLayout(received, 3, 1);
    layout->addWidget(m_rateLabel, 4, 1);
    layout->addWidget(namedWidget<QLabel>(box, QStringLiteral("Label5"), QStringLiteral("شرح:")), 5, 0,
                      Qt::AlignTop);
    layout->addWidget(m_titleEdit, 5, 1);
    layout->setColumnStretch(1, 1);

    // textChanged is raised for text the program sets as well as for typing, so the words and the
    // rate also follow an amount that comes from the calculator, from the recorded prices or from
    // a loaded transaction.
    connect(m_amountEdit, &QLineEdit::textChanged, this, &TransactionDialog::onAmountChanged);
    connect(m_receivedEdit, &QLineEdit::textChanged, this, &TransactionDialog::showRate);
    connect(m_ratePriceButton, &QToolButton::clicked, this, &TransactionDialog::fillReceivedFromPrices);
    connect(m_titleEdit, &QPlainTextEdit::textChanged, this, &TransactionDialog::onTitleChanged);
    connect(calculatorButton, &QToolButton::clicked, this, &TransactionDialog::openCalculator);
    return box;
}

QGroupBox *TransactionDialog::buildAccountsBox()
{
    auto *box =
        namedWidget<QGroupBox>(this, QStringLiteral("GroupBox2"),
                               QStringLiteral("  دریافت‌کننده و پرداخت‌کننده  "));
    m_payerLabel =
        namedWidget<QLabel>(box, QStringLiteral("lblSender"), QStringLiteral("پرداخت‌کننده:"));
    m_payerBox = chooser(
        new AccountChooser(m_context, QStringLiteral("btnAccounts"), QStringLiteral("SpeedButton3"), box));
    m_receiverLabel =
        namedWidget<QLabel>(box, QStringLiteral("lblReceiver"), QStringLiteral("دریافت‌کننده:"));
    m_receiverBox = chooser(
        new AccountChooser(m_context, QStringLiteral("btnToAccount"), QStringLiteral("SpeedButton4"), box));

    auto *layout = new QGridLayout(box);
    layout->addWidget(m_payerLabel, 0, 0);
    layout->addWidget(m_payerBox, 0, 1);
    layout->addWidget(m_receiverLabel, 1, 0);
    layout->addWidget(m_receiverBox, 1, 1);
    layout->setColumnStretch(1, 1);
    // Either side can change which unit the amounts are in, so both choosers lead to the same
    // method, which works out the two units afresh.
    connect(m_payerBox, &AccountChooser::choiceChanged, this, &TransactionDialog::onSidesChanged);
    connect(m_receiverBox, &AccountChooser::choiceChanged, this, &TransactionDialog::onSidesChanged);
    // A payment, the type the dialog starts with, needs its payer.
    setBold(m_payerLabel, true);
    return box;
}

QGroupBox *TransactionDialog::buildJudgementBox()
{
    auto *box =
        namedWidget<QGroupBox>(this, QStringLiteral("GroupBox6"), QStringLiteral("  خرج اضافی/خرج صحیح"));
    // The dots are painted once, in the palette the dialog has while it is built; the judgement's
    // label, by contrast, gets its colour again on each setJudgement.
    m_extraButton =
        flatButton(box, QStringLiteral("sbFalse"), dotIcon(judgementColor(Judgement::Extra, palette())),
                   QStringLiteral("علامت گذاری به عنوان خرچ اضافی"));
    m_rightButton =
        flatButton(box, QStringLiteral("sbTrue"), dotIcon(judgementColor(Judgement::Necessary, palette())),
                   QStringLiteral("علامت گذاری به عنوان خرچ صحیح"));
    m_unjudgedButton =
        flatButton(box, QStringLiteral("sbNo"), dotIcon(judgementColor(Judgement::Unjudged, palette())),
                   QStringLiteral("علامت گذاری به عنوان نا مشخص"));
    m_judgementLabel = namedWidget<QLabel>(box, QStringLiteral("lblKharjType"), QString());
    setBold(m_judgementLabel, true);

    auto *layout = new QHBoxLayout(box);
    layout->addWidget(m_extraButton);
    layout->addWidget(m_rightButton);
    layout->addWidget(m_unjudgedButton);
    layout->addSpacing(12);
    layout->addWidget(m_judgementLabel, 1);

    connect(m_extraButton, &QToolButton::clicked, this, [this] { setJudgement(Judgement::Extra); });
    connect(m_rightButton, &QToolButton::clicked, this, [this] { setJudgement(Judgement::Necessary); });
    connect(m_unjudgedButton, &QToolButton::clicked, this, [this] { setJudgement(Judgement::Unjudged); });
    // The buttons stay off until onGroupChanged or loadTransaction finds a type and group that can
    // be judged. Both calls here write to the buttons and the label, so they have to follow their
    // creation.
    setJudgementEnabled(false);
    setJudgement(Judgement::Unjudged);
    return box;
}

QString TransactionDialog::payerId() const
{
    return m_payerBox->accountId();
}

void TransactionDialog::setPayerId(const QString &id)
{
    showAccount(m_payerBox, id);
}

QString TransactionDialog::payerName() const
{
    return m_payerBox->accountName();
}

QString TransactionDialog::receiverId() const
{
    return m_receiverBox->accountId();
}

void TransactionDialog::setReceiverId(const QString &id)
{
    showAccount(m_receiverBox, id);
}

QString TransactionDialog::receiverName() const
{
    return m_receiverBox->accountName();
}

QString TransactionDialog::groupCode() const
{
    return m_groupBox->groupCode();
}

// Puts an account on one side by its id, looking its name up in the database; an empty id clears
// the side without a query. onSidesChanged is called directly, so the units are up to date when
// this returns and an amount can be set next.
void TransactionDialog::showAccount(AccountChooser *side, const QString &id)
{
    side->setAccount(id, id.isEmpty() ? QString() : Accounts::account(m_context.db, id).name);
    onSidesChanged();
}

// True when both accounts are chosen and their units are not the same, the one case with two
// amounts. A rial payer with a dollar receiver gives true; with one side missing there is a single
// amount and the answer is false. It compares the units stored by onSidesChanged, so that must
// have run since the last change of account.
bool TransactionDialog::sidesDiffer() const
{
    return !payerId().isEmpty() && !receiverId().isEmpty() && m_payerUnit.id != m_receiverUnit.id;
}

// Reads both units again, gives them to the amount boxes and shows or hides the second amount. It
// ends in onAmountChanged, because the text under the amount depends on the unit as well as the
// number, and that in turn refreshes the rate.
void TransactionDialog::onSidesChanged()
{
    m_payerUnit = payerId().isEmpty() ? Unit{} : UnitStore::ofAccount(m_context.db, payerId());
    m_receiverUnit = receiverId().isEmpty() ? Unit{} : UnitStore::ofAccount(m_context.db, receiverId());
    // What left the payer is in the payer's unit; with no payer (a receipt from nobody named) the
    // one amount is the receiver's.
    const Unit &amountUnit = payerId().isEmpty() ? m_receiverUnit : m_payerUnit;
    m_amountEdit->setUnit(amountUnit);
    m_receivedEdit->setUnit(m_receiverUnit);
    const bool differ = sidesDiffer();
    // Hiding does not clear the box, so a number may remain in it. readInput asks sidesDiffer as
    // well and leaves a hidden amount out of the transaction.
    m_receivedLabel->setVisible(differ);
    m_receivedEdit->setVisible(differ);
    m_ratePriceButton->setVisible(differ);
    m_rateLabel->setVisible(differ);
    if (differ)
        m_receivedLabel->setText(QStringLiteral("مبلغ دریافتی (%1):").arg(m_receiverUnit.name));
    onAmountChanged();
}

// The price of the side that is not the rial in the other side's unit: "هر ۱ دلار = ۵۸٬۰۰۰٬۰۰۰
// ریال" whichever way the money went.
void TransactionDialog::showRate()
{
    if (!sidesDiffer())
        return;
    const double paid = m_amountEdit->numericValue().value_or(0);
    const double received = m_receivedEdit->numericValue().value_or(0);
    // Both amounts are needed for a rate, and either one may be the divisor. Clearing the label
    // also removes the rate of the amounts that stood there before.
    if (paid <= 0 || received <= 0) {
        m_rateLabel->clear();
        return;
    }
    // The receiver's unit is the one priced unless it is the rial. Paying 116,000,000 rials for 2
    // dollars gives 116,000,000 / 2, and paying 2 dollars for 116,000,000 rials also divides the
    // rials by the dollars: 58,000,000 rials per dollar both times. When neither side is the rial,
    // the receiver's unit is priced in the payer's.
    const bool receiverPriced = m_receiverUnit.id != RialUnitId;
    const Unit &priced = receiverPriced ? m_receiverUnit : m_payerUnit;
    const Unit &in = receiverPriced ? m_payerUnit : m_receiverUnit;
    const double rate = receiverPriced ? paid / received : received / paid;
    m_rateLabel->setText(
        QStringLiteral("نرخ: هر %1 %2 = %3")
            .arg(DisplayFormat::digits(QStringLiteral("1")), priced.name, UnitAmount::text(rate, in)));
}

void TransactionDialog::fillReceivedFromPrices()
{
    const std::optional<QString> date = m_dateEdit->text();
    if (!date)
        return; // the date box has said why
    const double paid = m_amountEdit->numericValue().value_or(0);
    const std::optional<double> received =
        UnitPrices::convert(m_context.db, paid, m_payerUnit.id, m_receiverUnit.id, *date);
    if (!received) {
        // The message names one unit. If the payer's has a price for the date, the receiver's must
        // be the one lacking; otherwise the payer's is named, even when both lack a price.
        const bool payerPriced = UnitPrices::priceOn(m_context.db, m_payerUnit.id, *date).has_value();
        MessageDlgRtl(
            QStringLiteral("نرخ «%1» در تاریخ %2 یا پیش از آن ثبت نشده است.")
                .arg(payerPriced ? m_receiverUnit.name : m_payerUnit.name, DisplayFormat::digits(*date)),
            MsgKind::Warning, MsgButton::Ok);
        return;
    }
    m_receivedEdit->setAmount(*received);
    showRate();
}

QString TransactionDialog::transactionDate() const
{
    // Asked after a save, which took only a date.
    return m_dateEdit->text().value_or(QString());
}

int TransactionDialog::typeIndex() const
{
    return m_typeButtons->checkedId();
}

// An index without a button is ignored. Choosing another type runs onTypeChanged, which empties
// the group, so a caller that sets both must set the type first. Choosing the type already checked
// raises no signal, and the group stays.
void TransactionDialog::setTypeIndex(int index)
{
    if (QAbstractButton *button = m_typeButtons->button(index))
        button->setChecked(true);
}

// Fills a choice with the "none" row followed by the records in the order of the list, so that
// combo row n is record n - 1. The combo holds no ids; the caller must keep the same list
// unchanged for as long as the choice is used.
void TransactionDialog::fillPictureList(QComboBox *combo, const QList<PictureListRow> &rows,
                                        QIcon (*picture)(int))
{
    combo->clear();
    combo->addItem(NoneItem);
    for (const PictureListRow &row : rows)
        combo->addItem(picture(row.picture), row.title);
    combo->setCurrentIndex(0);
}

void TransactionDialog::prepareToShow()
{
    EditorWindowBase::prepareToShow();
    // The lists are kept as members because they are the link from a combo row back to an id. They
    // have to be filled before loadTransaction, which searches them for the stored tag and family.
    m_tags = Tags::table().list(m_context.db, ListOrder::ByName);
    fillPictureList(m_tagBox, m_tags, &ReferencePictures::tagPicture);
    m_families = Family::table().list(m_context.db, ListOrder::ByName);
    fillPictureList(m_familyBox, m_families, &ReferencePictures::familyPicture);

    setModeCaption(Caption, QStringLiteral(" [ جدید ]"), QStringLiteral(" [ ویرایش ]"));
    if (isEditMode()) {
        loadTransaction();
    } else {
        // The payment button has been checked since construction, so no toggle would announce the
        // type. This call gives the group chooser its type and sets the judgement buttons and the
        // bold labels.
        onTypeChanged();
        m_dateEdit->setDate(Clock::today());
    }
}

void TransactionDialog::loadTransaction()
{
    const std::optional<TransactionInput> loaded =
        TransactionStore::load(m_context.db, m_currentTransactionId);
    if (!loaded)
        return;
    const TransactionInput &input = *loaded;

    // Looks for the id and selects its row, one further down because of the "none" row: a match at
    // list position 2 selects combo row 3. An empty id, or one that is not in the list, leaves
    // "none" selected.
    const auto selectRow = [](QComboBox *combo, const QList<PictureListRow> &rows, const QString &id) {
        if (id.isEmpty())
            return;
        for (qsizetype row = 0; row < rows.size(); ++row) {
            if (rows.at(row).id == id) {
                combo->setCurrentIndex(int(row) + 1);
                return;
            }
        }
    };
    selectRow(m_tagBox, m_tags, input.tagId);
    selectRow(m_familyBox, m_families, input.familyId);

    // Comes before the group and the judgement, because a change of type clears the group and sets
    // the judgement back to unjudged.
    setTypeIndex(static_cast<int>(input.type));
    // A transfer stays a transfer: its two sides are accounts, not a counterparty and a group.
    m_typeBox->setEnabled(input.type != TransactionType::Transfer);

    if (!input.groupCode.isEmpty()) {
        m_groupBox->setGroup(input.groupCode);
        setJudgementEnabled(canBeJudged(input.type, input.groupCode));
    }
    // The accounts go in before the amounts: showAccount gives the amount boxes their units, and
    // the amounts are then set in boxes that already know them.
    showAccount(m_payerBox, input.payerId);
    showAccount(m_receiverBox, input.receiverId);
    m_amountEdit->setAmount(input.amount);
    if (input.receivedAmount)
        m_receivedEdit->setAmount(*input.receivedAmount);
    m_dateEdit->setText(input.date);
    m_titleEdit->setPlainText(input.title);
    // Last, because the steps above can pass through onGroupChanged, which drops the judgement
    // while there is no group.
    setJudgement(input.judgement);
}

void TransactionDialog::setJudgementEnabled(bool enabled)
{
    m_extraButton->setEnabled(enabled);
    m_rightButton->setEnabled(enabled);
    m_unjudgedButton->setEnabled(enabled);
}

// Keeps the value that readInput will store and shows it in words and colour. Enabling the buttons
// is a separate matter: the program can set a judgement while the user cannot.
void TransactionDialog::setJudgement(Judgement judgement)
{
    m_judgement = judgement;
    switch (judgement) {
    case Judgement::Extra:
        m_judgementLabel->setText(QStringLiteral("خرج اضافی"));
        break;
    case Judgement::Necessary:
        m_judgementLabel->setText(QStringLiteral("خرج صحیح"));
        break;
    case Judgement::Unjudged:
        m_judgementLabel->setText(QStringLiteral("نا مشخص"));
        break;
    }
    QPalette colors = m_judgementLabel->palette();
    colors.setColor(QPalette::WindowText, judgementColor(judgement, palette()));
    m_judgementLabel->setPalette(colors);
}

// Runs when the user or the program changes the type and once for a new transaction. A group
// belongs to one type, so the chosen group is dropped, and a transfer, which has no group,
// disables the chooser.
void TransactionDialog::onTypeChanged()
{
    const int type = typeIndex();
    m_groupBox->setEnabled(type != static_cast<int>(TransactionType::Transfer));
    // A type's position is also the type of its groups: a payment offers expense groups.
    m_groupBox->setGroupType(QString::number(type));
    m_groupBox->clear();
    // Called directly, so that the judgement follows the emptied group whether or not clear()
    // announces a change.
    onGroupChanged();
    // Bold marks the side that the type needs: the payer for a payment, the receiver for a receipt
    // and both for a transfer.
    setBold(m_payerLabel, type != static_cast<int>(TransactionType::Receipt));
    setBold(m_receiverLabel, type != static_cast<int>(TransactionType::Payment));
}

// A judgement is made for the group: it goes when the group does.
void TransactionDialog::onGroupChanged()
{
    const QString code = m_groupBox->groupCode();
    setJudgementEnabled(canBeJudged(static_cast<TransactionType>(typeIndex()), code));
    if (code.isEmpty())
        setJudgement(Judgement::Unjudged);
}

void TransactionDialog::onAmountChanged()
{
    // Half-typed text that is no number yet reads as nothing, as an empty box does.
    const double amount = m_amountEdit->numericValue().value_or(0);
    // Words are written for rials; another unit's amount is read back with its symbol.
    const std::optional<Unit> &unit = m_amountEdit->unit();
    // In a box with a unit an amount of 0 shows nothing, so an empty or half-typed entry does not
    // read as a real zero. A box without a unit counts as rials.
    m_amountWordsLabel->setText(unit ? (amount == 0 ? QString() : UnitAmount::text(amount, *unit))
                                     : DisplayFormat::amountInWords(amount));
    showRate();
}

// Keeps the description within the length the store accepts by cutting after the fact. Removing
// text raises textChanged and enters this method again; by then the excess is 0 and it returns at
// once.
void TransactionDialog::onTitleChanged()
{
    const int excess = int(m_titleEdit->toPlainText().size()) - TransactionStore::TitleMaxLength;
    if (excess <= 0)
        return;
    // What was just typed or pasted ends at the cursor: the characters beyond the limit go.
    QTextCursor cursor = m_titleEdit->textCursor();
    int end = cursor.position();
    // With the cursor at 40 and 3 characters too many, positions 37 to 40 are removed. A cursor
    // closer to the start than the excess, as after text set by the program, does not have enough
    // before it, so the end of the text is cut instead.
    if (end < excess)
        end = int(m_titleEdit->toPlainText().size());
    cursor.setPosition(end - excess);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void TransactionDialog::openCalculator()
{
    // A text that is no number starts the calculator from zero.
    const double amount = m_amountEdit->numericValue().value_or(0);
    CalculatorDialog calculator(m_context, this);
    calculator.setValue(amount);
    if (calculator.exec() != QDialog::Accepted)
        return;
    // Halves round away from zero, so 12.5 becomes 13. Rounding before the two checks matters:
    // -0.4 becomes zero and is accepted, while a value that rounds up to the limit is refused.
    const double result = std::round(calculator.value());
    // Money is never negative, and an amount has at most 15 digits: say so rather than cut it.
    if (result < 0) {
        QApplication::beep();
        return;
    }
    if (result >= WriteChecks::AmountLimit) {
        MessageDlgRtl(WriteChecks::AmountTooLongMessage, MsgKind::Error, MsgButton::Ok);
        return;
    }
    // Setting the amount updates the words and the rate through textChanged. The focus then goes
    // on to the description, the next thing to fill in.
    m_amountEdit->setAmount(result);
    m_titleEdit->setFocus();
}

// Collects the widgets into one record for both validateInput and save. It also sets m_dateError
// as a side effect, which validateInput relies on, so the two have to stay together.
TransactionInput TransactionDialog::readInput()
{
    TransactionInput input;
    input.type = static_cast<TransactionType>(typeIndex());
    const std::optional<QString> date = m_dateEdit->text();
    // Not a date: the text as typed, which the checks then refuse in the date's turn.
    input.date = date.value_or(m_dateEdit->edit()->text());
    m_dateError = date ? QString() : InvalidDateTextMessage;
    input.amount = m_amountEdit->numericValue().value_or(0);
    input.title = m_titleEdit->toPlainText();
    input.payerId = m_payerBox->accountId();
    input.receiverId = m_receiverBox->accountId();
    input.groupCode = m_groupBox->groupCode();
    const int tag = m_tagBox->currentIndex();
    // Row 0 is "none" and -1 means an empty combo; both give an empty id. Row 3 is the record at
    // list position 2.
    input.tagId = tag > 0 ? m_tags.at(tag - 1).id : QString();
    const int family = m_familyBox->currentIndex();
    input.familyId = family > 0 ? m_families.at(family - 1).id : QString();
    input.judgement = m_judgement;
    // The second amount stays unset when one amount is enough. When the units differ, an empty box
    // is passed on as 0 rather than as missing, so the checks can tell the two cases apart.
    if (sidesDiffer())
        input.receivedAmount = m_receivedEdit->numericValue().value_or(0);
    return input;
}

ValidationResult TransactionDialog::validateInput()
{
    // readInput runs as part of this call, so m_dateError is fresh when it is tested below. With
    // an unreadable date and a failed account check the account is reported; if the checks pass or
    // stop at the amount, the date is reported instead.
    const ValidationResult result = TransactionValidation::validate(m_context.db, readInput());
    // A date that is no date fails where a missing one would: after the account checks.
    if (!m_dateError.isEmpty() && (result.ok() || result.field == TransactionValidation::AmountField))
        return ValidationResult::failure(TransactionValidation::DateField, m_dateError);
    return result;
}

// Reads the widgets again and makes no checks of its own, so it belongs after a successful
// validateInput. A new transaction's id is kept, which lets the opener find the saved row.
void TransactionDialog::save()
{
    const TransactionInput input = readInput();
    if (isEditMode())
        TransactionStore::update(m_context.db, m_currentTransactionId, input);
    else
        m_currentTransactionId = TransactionStore::insert(m_context.db, input);
}

QString TransactionDialog::saveFailureMessage() const
{
    return QStringLiteral("خطا در ذخیره تراکنش");
}
