#include "forms/ledger/TransactionDialog.h"

#include "calendar/Clock.h"
#include "calendar/PersianWords.h"
#include "core/AmountFormat.h"
#include "core/GroupPath.h"
#include "core/reference/Family.h"
#include "core/reference/Tags.h"
#include "core/transactions/TransactionStore.h"
#include "core/transactions/TransactionValidation.h"
#include "db/DataHelpers.h"
#include "forms/reference/AccountPicker.h"
#include "forms/reference/GroupPicker.h"
#include "ui/AppContext.h"
#include "ui/EnterMovesFocus.h"
#include "ui/ReferencePictures.h"
#include "ui/CalculatorDialog.h"
#include "ui/SolarDateEdit.h"
#include "ui/EntryEdit.h"

#include <QAction>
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
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

namespace {

const QString Caption = QStringLiteral("دريافت و پرداخت");
// Two spellings of the same caption: the buttons start with the first, the group's clearing
// writes the second.
const QString ChooseCaption = QStringLiteral("از ليست انتخاب كنيد...");
const QString ChooseGroupCaption = QStringLiteral("از ليست انتخاب کنيد...");
const QString NoneItem = QStringLiteral("<انتخاب نشده است>");

// Ten digits while typing; grouped by thousands the same amount takes three commas more.
constexpr int AmountMaxDigits = 10;
constexpr int AmountMaxGrouped = AmountMaxDigits + 3;
// The largest amount of ten digits.
constexpr double AmountLimit = 9999999999.0;

QIcon dotIcon(const QColor &color)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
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
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter.fillRect(4 + column * 3, 7 + row * 3, 2, 2, QColor(0x40, 0x40, 0x40));
    return QIcon(pixmap);
}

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

QPushButton *chooseButton(QWidget *parent, const QString &name)
{
    auto *button = new QPushButton(ChooseCaption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setMinimumWidth(280);
    return button;
}

QLabel *namedLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

void setBold(QLabel *label, bool bold)
{
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
}

QGroupBox *namedGroup(QWidget *parent, const QString &name, const QString &title)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

TransactionDialog::TransactionDialog(AppContext &context, QWidget *parent)
    : EditorWindowBase(context, parent), actionClearGroup(new QAction(this)),
      actionClearPayer(new QAction(this)), actionClearReceiver(new QAction(this))
{
    setObjectName(QStringLiteral("frmTransactions"));
    setWindowTitle(Caption);
    saveButton()->setObjectName(QStringLiteral("BitBtn1"));
    cancelButton()->setObjectName(QStringLiteral("BitBtn2"));
    actionClearGroup->setObjectName(QStringLiteral("ActionDelGroups"));
    actionClearPayer->setObjectName(QStringLiteral("ActionDelSender"));
    actionClearReceiver->setObjectName(QStringLiteral("ActionDelReceiver"));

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

    auto *GroupBox3 = namedGroup(this, QStringLiteral("GroupBox3"), QStringLiteral("  برچسب گذاری  "));
    cbTag = new QComboBox(GroupBox3);
    cbTag->setObjectName(QStringLiteral("cbTag"));
    cbTag->setIconSize(QSize(16, 16));
    (new QHBoxLayout(GroupBox3))->addWidget(cbTag);
    auto *GroupBox5 = namedGroup(this, QStringLiteral("GroupBox5"), QStringLiteral("  افراد خانواده  "));
    cbFamily = new QComboBox(GroupBox5);
    cbFamily->setObjectName(QStringLiteral("cbFamily"));
    cbFamily->setIconSize(QSize(16, 16));
    (new QHBoxLayout(GroupBox5))->addWidget(cbFamily);
    EnterMovesFocus::install(cbTag);
    EnterMovesFocus::install(cbFamily);
    whoColumn->addWidget(GroupBox3);
    whoColumn->addWidget(GroupBox5);
    whoColumn->addWidget(buildJudgementBox());
    whoColumn->addStretch(1);

    registerField(TransactionValidation::PayerField, btnAccounts);
    registerField(TransactionValidation::ReceiverField, btnToAccount);
    registerField(TransactionValidation::DateField, edtTransDate);
    registerField(TransactionValidation::AmountField, edtTransAmount);

    connect(actionClearGroup, &QAction::triggered, this, &TransactionDialog::clearGroup);
    connect(actionClearPayer, &QAction::triggered, this, &TransactionDialog::clearPayer);
    connect(actionClearReceiver, &QAction::triggered, this, &TransactionDialog::clearReceiver);
    connect(SpeedButton1, &QToolButton::clicked, actionClearGroup, &QAction::trigger);
    connect(SpeedButton3, &QToolButton::clicked, actionClearPayer, &QAction::trigger);
    connect(SpeedButton4, &QToolButton::clicked, actionClearReceiver, &QAction::trigger);

    edtTransAmountChange();
}

QGroupBox *TransactionDialog::buildTypeBox()
{
    rgType = namedGroup(this, QStringLiteral("rgType"), QStringLiteral("  نوع عمليات  "));
    rgTypeButtons = new QButtonGroup(rgType);
    rgTypeButtons->setObjectName(QStringLiteral("rgTypeButtons"));
    auto *layout = new QHBoxLayout(rgType);
    const QStringList captions{QStringLiteral("پرداخت"), QStringLiteral("دريافت"), QStringLiteral("انتقال")};
    for (int position = 0; position < captions.size(); ++position) {
        auto *button = new QRadioButton(captions.at(position), rgType);
        button->setObjectName(QStringLiteral("rgType%1").arg(position));
        EnterMovesFocus::install(button);
        rgTypeButtons->addButton(button, position);
        layout->addWidget(button, 1);
    }
    rgTypeButtons->button(0)->setChecked(true);
    // Toggling on is what a change of position does, whether the user or the program made it.
    connect(rgTypeButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            rgTypeClick();
    });
    return rgType;
}

QGroupBox *TransactionDialog::buildGroupBox()
{
    auto *box = namedGroup(this, QStringLiteral("GroupBox1"), QStringLiteral("  گروه  "));
    btnGroups = chooseButton(box, QStringLiteral("btnGroups"));
    SpeedButton1 = flatButton(box, QStringLiteral("SpeedButton1"),
                              style()->standardIcon(QStyle::SP_LineEditClearButton));
    auto *layout = new QHBoxLayout(box);
    layout->addWidget(namedLabel(box, QStringLiteral("Label1"), QStringLiteral("گروه:")));
    layout->addWidget(btnGroups, 1);
    layout->addWidget(SpeedButton1);
    connect(btnGroups, &QPushButton::clicked, this, &TransactionDialog::btnGroupsClick);
    return box;
}

QGroupBox *TransactionDialog::buildOperationBox()
{
    auto *box = namedGroup(this, QStringLiteral("GroupBox4"), QStringLiteral("  اطلاعات عمليات  "));
    edtTransDate = new SolarDateEdit(box);
    edtTransDate->setObjectName(QStringLiteral("edtTransDate"));
    edtTransAmount = new EntryEdit(box);
    edtTransAmount->setObjectName(QStringLiteral("edtTransAmount"));
    edtTransAmount->setMyOnlyDidit(true);
    edtTransAmount->setMyDigitGrouping(true);
    edtTransAmount->setMaxLength(AmountMaxGrouped);
    SpeedButton2 =
        flatButton(box, QStringLiteral("SpeedButton2"), calculatorIcon(), QStringLiteral("ماشین حساب"));
    Label4 = namedLabel(box, QStringLiteral("Label4"), QString());
    Label4->setWordWrap(true);
    edtTransTitle = new QPlainTextEdit(box);
    edtTransTitle->setObjectName(QStringLiteral("edtTransTitle"));
    edtTransTitle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edtTransTitle->setTabChangesFocus(true);
    edtTransTitle->setFixedHeight(70);
    // The box does not take the window's direction by itself: a Persian description would
    // start at the left edge.
    QTextOption paragraphs = edtTransTitle->document()->defaultTextOption();
    paragraphs.setTextDirection(layoutDirection());
    paragraphs.setAlignment((layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) |
                            Qt::AlignAbsolute);
    edtTransTitle->document()->setDefaultTextOption(paragraphs);

    auto *amount = new QHBoxLayout;
    amount->addWidget(edtTransAmount, 1);
    amount->addWidget(SpeedButton2);

    auto *layout = new QGridLayout(box);
    layout->addWidget(namedLabel(box, QStringLiteral("Label2"), QStringLiteral("تاريخ:")), 0, 0);
    layout->addWidget(edtTransDate, 0, 1, Qt::AlignLeading);
    layout->addWidget(namedLabel(box, QStringLiteral("Label3"), QStringLiteral("مبلغ:")), 1, 0);
    layout->addLayout(amount, 1, 1);
    layout->addWidget(Label4, 2, 1);
    layout->addWidget(namedLabel(box, QStringLiteral("Label5"), QStringLiteral("شرح:")), 3, 0, Qt::AlignTop);
    layout->addWidget(edtTransTitle, 3, 1);
    layout->setColumnStretch(1, 1);

    // Typing is held to ten digits; the grouped text shown while the focus is elsewhere is longer.
    connect(edtTransAmount, &EntryEdit::entered, this,
            [this] { edtTransAmount->setMaxLength(AmountMaxDigits); });
    connect(edtTransAmount, &EntryEdit::exited, this,
            [this] { edtTransAmount->setMaxLength(AmountMaxGrouped); });
    connect(edtTransAmount, &QLineEdit::textChanged, this, &TransactionDialog::edtTransAmountChange);
    connect(edtTransTitle, &QPlainTextEdit::textChanged, this, &TransactionDialog::edtTransTitleChange);
    connect(SpeedButton2, &QToolButton::clicked, this, &TransactionDialog::SpeedButton2Click);
    return box;
}

QGroupBox *TransactionDialog::buildAccountsBox()
{
    auto *box =
        namedGroup(this, QStringLiteral("GroupBox2"), QStringLiteral("  دریافت کننده و پرداخت کننده  "));
    lblSender = namedLabel(box, QStringLiteral("lblSender"), QStringLiteral("پرداخت كننده:"));
    btnAccounts = chooseButton(box, QStringLiteral("btnAccounts"));
    SpeedButton3 = flatButton(box, QStringLiteral("SpeedButton3"),
                              style()->standardIcon(QStyle::SP_LineEditClearButton));
    lblReceiver = namedLabel(box, QStringLiteral("lblReceiver"), QStringLiteral("دريافت كننده:"));
    btnToAccount = chooseButton(box, QStringLiteral("btnToAccount"));
    SpeedButton4 = flatButton(box, QStringLiteral("SpeedButton4"),
                              style()->standardIcon(QStyle::SP_LineEditClearButton));

    auto *layout = new QGridLayout(box);
    layout->addWidget(lblSender, 0, 0);
    layout->addWidget(btnAccounts, 0, 1);
    layout->addWidget(SpeedButton3, 0, 2);
    layout->addWidget(lblReceiver, 1, 0);
    layout->addWidget(btnToAccount, 1, 1);
    layout->addWidget(SpeedButton4, 1, 2);
    layout->setColumnStretch(1, 1);
    // A payment, the type the dialog starts with, needs its payer.
    setBold(lblSender, true);

    connect(btnAccounts, &QPushButton::clicked, this, &TransactionDialog::btnAccountsClick);
    connect(btnToAccount, &QPushButton::clicked, this, &TransactionDialog::btnToAccountClick);
    return box;
}

QGroupBox *TransactionDialog::buildJudgementBox()
{
    auto *box = namedGroup(this, QStringLiteral("GroupBox6"), QStringLiteral("  خرج اضافی/خرج صحیح"));
    sbFalse = flatButton(box, QStringLiteral("sbFalse"), dotIcon(Qt::red),
                         QStringLiteral("علامت گذاری به عنوان خرچ اضافی"));
    sbTrue = flatButton(box, QStringLiteral("sbTrue"), dotIcon(QColor(0x00, 0x90, 0x00)),
                        QStringLiteral("علامت گذاری به عنوان خرچ صحیح"));
    sbNo = flatButton(box, QStringLiteral("sbNo"), dotIcon(Qt::black),
                      QStringLiteral("علامت گذاری به عنوان نا مشخص"));
    lblKharjType = namedLabel(box, QStringLiteral("lblKharjType"), QString());
    setBold(lblKharjType, true);

    auto *layout = new QHBoxLayout(box);
    layout->addWidget(sbFalse);
    layout->addWidget(sbTrue);
    layout->addWidget(sbNo);
    layout->addSpacing(12);
    layout->addWidget(lblKharjType, 1);

    connect(sbFalse, &QToolButton::clicked, this, [this] { setJudgement(QStringLiteral("F")); });
    connect(sbTrue, &QToolButton::clicked, this, [this] { setJudgement(QStringLiteral("T")); });
    connect(sbNo, &QToolButton::clicked, this, [this] { setJudgement(QString()); });
    setJudgementEnabled(false);
    setJudgement(QString());
    return box;
}

int TransactionDialog::TypeIndex() const
{
    return rgTypeButtons->checkedId();
}

void TransactionDialog::setTypeIndex(int index)
{
    if (QAbstractButton *button = rgTypeButtons->button(index))
        button->setChecked(true);
}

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
    m_tags = Tags::table().list(m_context.db);
    fillPictureList(cbTag, m_tags, &ReferencePictures::tagPicture);
    m_families = Family::table().list(m_context.db);
    fillPictureList(cbFamily, m_families, &ReferencePictures::familyPicture);

    setModeCaption(Caption, QStringLiteral(" [ جديد ]"), QStringLiteral(" [ ويرايش ]"));
    if (isEditMode()) {
        loadTransaction();
    } else {
        rgTypeClick();
        edtTransDate->setDate(Clock::today());
    }
}

void TransactionDialog::loadTransaction()
{
    const std::optional<TransactionInput> loaded = TransactionStore::load(m_context.db, CurrentTransId);
    if (!loaded)
        return;
    const TransactionInput &input = *loaded;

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
    selectRow(cbTag, m_tags, input.tagId);
    selectRow(cbFamily, m_families, input.familyId);

    setTypeIndex(static_cast<int>(input.type));
    // A transfer stays a transfer: its two sides are accounts, not a counterparty and a group.
    rgType->setEnabled(input.type != TransactionType::Transfer);

    if (!input.groupCode.isEmpty()) {
        GroupCode = input.groupCode;
        GroupPathText = GroupPath(m_context.db, GroupCode);
        btnGroups->setText(GroupPathText);
        if (input.type == TransactionType::Payment)
            setJudgementEnabled(true);
    }
    if (!input.payerId.isEmpty()) {
        PayerId = input.payerId;
        PayerName = LookupField(m_context.db, QStringLiteral("Payees"), QStringLiteral("PayeeId"),
                                QStringLiteral("Name"), PayerId);
        btnAccounts->setText(PayerName);
    }
    if (!input.receiverId.isEmpty()) {
        ReceiverId = input.receiverId;
        ReceiverName = LookupField(m_context.db, QStringLiteral("Payees"), QStringLiteral("PayeeId"),
                                   QStringLiteral("Name"), ReceiverId);
        btnToAccount->setText(ReceiverName);
    }
    edtTransAmount->setText(FormatAmount(input.amount));
    edtTransDate->setText(input.date);
    edtTransTitle->setPlainText(input.title);
    setJudgement(input.kharjType == QLatin1String("T") || input.kharjType == QLatin1String("F")
                     ? input.kharjType
                     : QString());
}

void TransactionDialog::setJudgementEnabled(bool enabled)
{
    sbFalse->setEnabled(enabled);
    sbTrue->setEnabled(enabled);
    sbNo->setEnabled(enabled);
}

void TransactionDialog::setJudgement(const QString &choice)
{
    KharjChoice = choice;
    QColor color = Qt::black;
    if (choice == QLatin1String("F")) {
        lblKharjType->setText(QStringLiteral("خرج اضافی"));
        color = Qt::red;
    } else if (choice == QLatin1String("T")) {
        lblKharjType->setText(QStringLiteral("خرج صحیح"));
        color = QColor(0x00, 0x80, 0x00);
    } else {
        lblKharjType->setText(QStringLiteral("نا مشخص"));
    }
    QPalette colors = lblKharjType->palette();
    colors.setColor(QPalette::WindowText, color);
    lblKharjType->setPalette(colors);
}

void TransactionDialog::clearGroup()
{
    GroupCode.clear();
    GroupPathText.clear();
    btnGroups->setText(ChooseGroupCaption);
    setJudgementEnabled(false);
    setJudgement(QString());
}

void TransactionDialog::rgTypeClick()
{
    const int type = TypeIndex();
    btnGroups->setEnabled(type != static_cast<int>(TransactionType::Transfer));
    SpeedButton1->setEnabled(btnGroups->isEnabled());
    clearGroup();
    setBold(lblSender, type != static_cast<int>(TransactionType::Receipt));
    setBold(lblReceiver, type != static_cast<int>(TransactionType::Payment));
}

void TransactionDialog::btnGroupsClick()
{
    GroupPicker picker(m_context, this);
    picker.setGroupType(QString::number(TypeIndex()));
    picker.exec();
    if (!picker.approved())
        return;
    GroupCode = picker.selectedGroupCode();
    GroupPathText = picker.selectedGroupTitle();
    btnGroups->setText(GroupPath(m_context.db, GroupCode));
    focusNextChild();
    if (TypeIndex() == static_cast<int>(TransactionType::Payment))
        setJudgementEnabled(true);
}

void TransactionDialog::btnAccountsClick()
{
    AccountPicker picker(m_context, this);
    picker.exec();
    if (!picker.approved())
        return;
    PayerId = picker.selectedAccountId();
    PayerName = picker.selectedName();
    btnAccounts->setText(PayerName);
    focusNextChild();
}

void TransactionDialog::btnToAccountClick()
{
    AccountPicker picker(m_context, this);
    picker.exec();
    if (!picker.approved())
        return;
    ReceiverId = picker.selectedAccountId();
    ReceiverName = picker.selectedName();
    btnToAccount->setText(ReceiverName);
    focusNextChild();
}


void TransactionDialog::clearPayer()
{
    PayerId.clear();
    PayerName.clear();
    btnAccounts->setText(ChooseCaption);
}

void TransactionDialog::clearReceiver()
{
    ReceiverId.clear();
    ReceiverName.clear();
    btnToAccount->setText(ChooseCaption);
}

void TransactionDialog::edtTransAmountChange()
{
    double amount = 0;
    try {
        amount = edtTransAmount->numericValue();
    } catch (const std::exception &) {
        // Half-typed text that is no number yet reads as nothing, as an empty box does.
    }
    Label4->setText(NumberToWords(QString::number(amount, 'f', 0)) + QStringLiteral(" ريال"));
}

void TransactionDialog::edtTransTitleChange()
{
    const int excess = int(edtTransTitle->toPlainText().size()) - TransactionStore::TitleMaxLength;
    if (excess <= 0)
        return;
    // What was just typed or pasted ends at the cursor: the characters beyond the limit go.
    QTextCursor cursor = edtTransTitle->textCursor();
    int end = cursor.position();
    if (end < excess)
        end = int(edtTransTitle->toPlainText().size());
    cursor.setPosition(end - excess);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void TransactionDialog::SpeedButton2Click()
{
    double amount = 0;
    try {
        amount = edtTransAmount->numericValue();
    } catch (const std::exception &) {
        // The calculator then starts from zero.
    }
    CalculatorDialog calculator(m_context, this);
    calculator.setValue(amount);
    if (calculator.exec() != QDialog::Accepted)
        return;
    const double result = std::round(calculator.Value());
    // Money is never negative, and the box holds ten digits.
    if (result < 0 || result > AmountLimit) {
        QApplication::beep();
        return;
    }
    edtTransAmount->setText(FormatAmount(result));
    edtTransTitle->setFocus();
}

TransactionInput TransactionDialog::readInput()
{
    TransactionInput input;
    input.type = static_cast<TransactionType>(TypeIndex());
    m_dateError.clear();
    try {
        input.date = edtTransDate->text();
    } catch (const std::exception &error) {
        m_dateError = QString::fromStdString(error.what());
        input.date = edtTransDate->edit()->text();
    }
    try {
        input.amount = edtTransAmount->numericValue();
    } catch (const std::exception &) {
        input.amount = 0;
    }
    input.title = edtTransTitle->toPlainText();
    input.payerId = PayerId;
    input.receiverId = ReceiverId;
    input.groupCode = GroupCode;
    const int tag = cbTag->currentIndex();
    input.tagId = tag > 0 ? m_tags.at(tag - 1).id : QString();
    const int family = cbFamily->currentIndex();
    input.familyId = family > 0 ? m_families.at(family - 1).id : QString();
    input.kharjType = KharjChoice;
    return input;
}

ValidationResult TransactionDialog::validateInput()
{
    const ValidationResult result = TransactionValidation::validate(readInput());
    // A date that is no date fails where a missing one would: after the account checks.
    if (!m_dateError.isEmpty() && (result.ok() || result.field == TransactionValidation::AmountField))
        return ValidationResult::failure(TransactionValidation::DateField, m_dateError);
    return result;
}

void TransactionDialog::save()
{
    const TransactionInput input = readInput();
    if (isEditMode())
        TransactionStore::update(m_context.db, CurrentTransId, input);
    else
        CurrentTransId = TransactionStore::insert(m_context.db, input);
}

QString TransactionDialog::saveFailureMessage() const
{
    return QStringLiteral("خطا در ذخيره تراكنش");
}
