/*
 * Builds the loan form, fills it from the stored loan in edit mode and writes it back through
 * LoanStore. The boxes are the only working copy of the loan: validateInput, saveConfirmation,
 * save and calculateInstalments each call readInput for a fresh LoanInput, so what they judge or
 * write is what the form shows at that moment. The mode and, for an edit, the loan's key have to
 * be set before the window is shown, because prepareToShow uses both to choose what to load.
 */
#include "forms/loans/LoanEditor.h"

#include "core/loans/InstalmentCalculator.h"
#include "core/loans/LoanStore.h"
#include "core/loans/LoanValidation.h"
#include "core/reference/Accounts.h"
#include "ui/AccountChooser.h"
#include "ui/AppContext.h"
#include "ui/EnterMovesFocus.h"
#include "ui/EntryEdit.h"
#include "ui/FormParts.h"
#include "ui/MessageDlgRtl.h"
#include "ui/SolarDateEdit.h"
#include "ui/SpinBoxDigits.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <stdexcept>

namespace {

const QString Caption = QStringLiteral("وام‌ها و اقساط");
// Shown when all three calculator boxes have a value but InstalmentCalculator still returns no
// result.
const QString CalculatorNeedsCountMessage =
    QStringLiteral("برای محاسبه مبلغ اقساط، تعداد اقساط باید بیشتر از صفر باشد");

} // namespace

// The widgets are created with this window as parent, so Qt deletes them with it and the class
// needs no destructor of its own. No loan is read here, because the key is set only after
// construction.
LoanEditor::LoanEditor(AppContext &context, QWidget *parent)
    : EditorWindowBase(context, parent), m_titleEdit(new EntryEdit(this)),
      m_totalValueEdit(new EntryEdit(this)), m_interestRateEdit(new EntryEdit(this)),
      m_termEdit(new EntryEdit(this)), m_loanDateEdit(new SolarDateEdit(this)),
      m_totalPayBackEdit(new EntryEdit(this)), m_downPaymentEdit(new EntryEdit(this)),
      m_calculateButton(new QPushButton(QStringLiteral("محاسبه"), this)),
      m_accountBox(new AccountChooser(context, QStringLiteral("btnAccounts"),
                                      QStringLiteral("btnAccountsClear"), this)),
      m_firstTermBox(
          new QCheckBox(QStringLiteral("قسط اول زمان دریافت وام می‌باشد."), this)),
      m_reminderBox(new QCheckBox(QStringLiteral("یادآوری خودکار زمان سررسید اقساط"), this)),
      m_reminderDayBox(new QSpinBox(this))
{
    setObjectName(QStringLiteral("frmLoansAdv"));
    setWindowTitle(Caption);
    setSaveFailureReport(SaveFailureReport::WithEngineMessage);

    m_titleEdit->setObjectName(QStringLiteral("edtTitle"));
    m_titleEdit->setMaxLength(LoanValidation::TitleMaxLength);
    m_titleEdit->setMinimumWidth(260);
    FormParts::setUpAmountBox(m_totalValueEdit, QStringLiteral("edtTotalValue"));
    FormParts::setUpCountBox(m_interestRateEdit, QStringLiteral("edtInterestRate"), 3);
    FormParts::setUpCountBox(m_termEdit, QStringLiteral("edtTerm"), 3);
    m_loanDateEdit->setObjectName(QStringLiteral("edtLoanDate"));
    FormParts::setUpAmountBox(m_totalPayBackEdit, QStringLiteral("edtTotalPayBack"));
    FormParts::setUpAmountBox(m_downPaymentEdit, QStringLiteral("edtDownPayment"));
    m_calculateButton->setObjectName(QStringLiteral("btnCalculate"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then run
    // the calculator and overwrite the two amounts it fills.
    m_calculateButton->setAutoDefault(false);
    m_calculateButton->setToolTip(
        QStringLiteral("کل مبلغ با سود و مبلغ هر قسط از مبلغ کل، درصد سود سالانه و تعداد اقساط"));
    m_firstTermBox->setObjectName(QStringLiteral("CheckBox1"));
    m_reminderBox->setObjectName(QStringLiteral("chbReminder"));
    useChosenDigits(m_reminderDayBox);
    m_reminderDayBox->setObjectName(QStringLiteral("seDay"));
    m_reminderDayBox->setRange(LoanValidation::MinReminderDay, LoanValidation::MaxReminderDay);
    m_reminderDayBox->setValue(LoanValidation::DefaultReminderDay);
    // Matches the unticked reminder box. The toggled connection below reports changes only, so the
    // starting state has to be set by hand.
    m_reminderDayBox->setEnabled(false);
    // The casts give the list one element type; a braced list of QCheckBox and QSpinBox pointers
    // would not compile in this loop.
    for (QWidget *control : {static_cast<QWidget *>(m_firstTermBox), static_cast<QWidget *>(m_reminderBox),
                             static_cast<QWidget *>(m_reminderDayBox)})
        EnterMovesFocus::install(control);

    auto *instalment = new QHBoxLayout;
    instalment->addLayout(FormParts::withAmountUnit(m_downPaymentEdit, this), 1);
    instalment->addWidget(m_calculateButton);

    auto *reminder = new QHBoxLayout;
    reminder->addWidget(m_reminderBox);
    reminder->addWidget(m_reminderDayBox);
    reminder->addWidget(new QLabel(QStringLiteral("روز قبل."), this));
    reminder->addStretch();

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("عنوان:"), m_titleEdit);
    form->addRow(QStringLiteral("مبلغ کل:"), FormParts::withAmountUnit(m_totalValueEdit, this));
    form->addRow(QStringLiteral("درصد سود:"), FormParts::withPercentSign(m_interestRateEdit, this));
    form->addRow(QStringLiteral("تعداد اقساط:"), m_termEdit);
    form->addRow(QStringLiteral("تاریخ دریافت:"), m_loanDateEdit);
    form->addRow(QStringLiteral("کل مبلغ با سود:"), FormParts::withAmountUnit(m_totalPayBackEdit, this));
    form->addRow(QStringLiteral("مبلغ هر قسط:"), instalment);
    form->addRow(QStringLiteral("دریافت‌کننده:"), m_accountBox);
    form->addRow(m_firstTermBox);
    form->addRow(reminder);
    bodyLayout()->addLayout(form);

    // Ties the field names used by LoanValidation to the widgets they speak of. For the date and
    // the account it is the inner edit and the choose button that are registered, not the
    // composite widget around them.
    registerField(LoanValidation::TitleField, m_titleEdit);
    registerField(LoanValidation::TotalValueField, m_totalValueEdit);
    registerField(LoanValidation::InterestRateField, m_interestRateEdit);
    registerField(LoanValidation::TermField, m_termEdit);
    registerField(LoanValidation::LoanDateField, m_loanDateEdit->edit());
    registerField(LoanValidation::TotalPayBackField, m_totalPayBackEdit);
    registerField(LoanValidation::DownPaymentField, m_downPaymentEdit);
    registerField(LoanValidation::ReminderDayField, m_reminderDayBox);
    registerField(LoanValidation::AccountField, m_accountBox->chooseButton());

    connect(m_reminderBox, &QCheckBox::toggled, m_reminderDayBox, &QSpinBox::setEnabled);
    connect(m_calculateButton, &QPushButton::clicked, this, &LoanEditor::calculateInstalments);
}

// The text says that the data of paid instalments will be erased too, and asks whether to save the
// changes.
QString LoanEditor::rebuildWarning()
{
    return QStringLiteral(
        "در صورتی که تغییرات اعمال شود، اطلاعات اقساط پرداخت شده نیز پاک خواهد شد. آیا مایل به "
        "ذخیره تغییرات هستید؟");
}

// The base prepares first, then the caption and the stored values go on top. A new loan skips the
// filling and keeps the constructor's defaults, such as DefaultReminderDay.
void LoanEditor::prepareToShow()
{
    EditorWindowBase::prepareToShow();
    setModeCaption(Caption, QStringLiteral(" [ جدید ]"), QStringLiteral(" [ ویرایش ]"));
    if (isEditMode())
        fillFromLoan();
    m_titleEdit->setFocus();
}

// Copies the stored row into the boxes. If the key finds no loan, it returns before touching any
// of them.
void LoanEditor::fillFromLoan()
{
    const std::optional<LoanRow> loan = LoanStore::load(m_context.db, m_loanId);
    if (!loan)
        return;
    m_titleEdit->setText(loan->title);
    m_totalValueEdit->setAmount(loan->totalValue);
    m_interestRateEdit->setText(loan->interestRate);
    m_termEdit->setText(loan->term);
    m_loanDateEdit->setText(loan->loanDate);
    m_totalPayBackEdit->setAmount(loan->totalPayBack);
    m_downPaymentEdit->setAmount(loan->downPayment);
    // A loan may have no account; the name is looked up only when there is a key to look up.
    if (!loan->accId.isEmpty())
        m_accountBox->setAccount(loan->accId, Accounts::account(m_context.db, loan->accId).name);
    m_firstTermBox->setChecked(loan->firstTerm);
    m_reminderBox->setChecked(loan->isReminder);
    // setChecked emits toggled only when the state changes, so the day box is set directly and
    // agrees with the tick in either case.
    m_reminderDayBox->setEnabled(loan->isReminder);
    // The stored day is text. "5" converts and is shown as 5, while an empty or non-numeric value
    // leaves known false and gives DefaultReminderDay. The spin box also clamps a number outside
    // its range to the nearest limit.
    bool known = false;
    const int days = loan->reminderDay.toInt(&known);
    m_reminderDayBox->setValue(known ? days : LoanValidation::DefaultReminderDay);
}

// Converts without judging: a missing amount or count stays without a value, so the checks can
// tell it from a typed zero.
LoanInput LoanEditor::readInput() const
{
    LoanInput input;
    input.title = m_titleEdit->text();
    input.totalValue = FormParts::amountOf(m_totalValueEdit);
    input.interestRate = FormParts::countOf(m_interestRateEdit);
    input.termCount = FormParts::countOf(m_termEdit);
    // Not a date: the text as typed, which the checks then refuse in the date's turn.
    input.loanDate = m_loanDateEdit->text().value_or(m_loanDateEdit->edit()->text());
    input.totalPayBack = FormParts::amountOf(m_totalPayBackEdit);
    input.downPayment = FormParts::amountOf(m_downPaymentEdit);
    input.accountId = m_accountBox->accountId();
    input.firstAtReceipt = m_firstTermBox->isChecked();
    input.reminder = m_reminderBox->isChecked();
    input.reminderDay = m_reminderDayBox->value();
    return input;
}

// The checks on the input alone come first. The account check needs the database and runs only
// once they pass, so one problem is reported at a time.
ValidationResult LoanEditor::validateInput()
{
    const LoanInput input = readInput();
    const ValidationResult result = LoanValidation::validate(input);
    return result.ok() ? LoanValidation::validateAccount(m_context.db, input.accountId) : result;
}

// Gives an empty text when there is nothing to ask. The loan is loaded again to compare the boxes
// with the row as stored now, not as it was when the form was filled.
QString LoanEditor::saveConfirmation() const
{
    if (!isEditMode())
        return QString();
    const std::optional<LoanRow> stored = LoanStore::load(m_context.db, m_loanId);
    return stored && LoanStore::editRebuildsSchedule(*stored, readInput()) ? rebuildWarning() : QString();
}

EditorWindowBase::SaveConfirmationKind LoanEditor::saveConfirmationKind() const
{
    return SaveConfirmationKind::LossWarning;
}

// An insert hands back the new key, which LoansWindow::runEditor later reads through loanId(). If
// the insert throws, m_loanId keeps its former value.
void LoanEditor::save()
{
    const LoanInput input = readInput();
    if (isEditMode())
        LoanStore::update(m_context.db, m_loanId, input);
    else
        m_loanId = LoanStore::insert(m_context.db, input);
}

// Ends in a colon because the engine's message is to follow it, as chosen with WithEngineMessage
// in the constructor.
QString LoanEditor::saveFailureMessage() const
{
    return QStringLiteral("شرح خطای رخ داده:");
}

// Checks the inputs in form order and stops at the first one missing, leaving the result boxes as
// they were. The tests ask whether a value is present, not whether it is zero: a count holding 0
// passes them, and is left to the calculator to turn down.
void LoanEditor::calculateInstalments()
{
    const LoanInput input = readInput();
    // The focus moves before the message opens, so the user is back in the box concerned once it
    // is dismissed.
    const auto refuse = [](QWidget *field, const QString &message) {
        field->setFocus();
        MessageDlgRtl(message, MsgKind::Error, MsgButton::Ok);
    };
    if (!input.totalValue)
        return refuse(m_totalValueEdit, LoanValidation::TotalValueMissingMessage);
    if (!input.interestRate)
        return refuse(m_interestRateEdit, LoanValidation::InterestRateMissingMessage);
    if (!input.termCount)
        return refuse(m_termEdit, LoanValidation::TermMissingMessage);
    const std::optional<InstalmentCalculator::Result> result =
        InstalmentCalculator::calculate(*input.totalValue, *input.interestRate, *input.termCount);
    if (!result)
        return refuse(m_termEdit, CalculatorNeedsCountMessage);
    // Replaces whatever was typed in these two boxes. Nothing is stored until the loan is saved,
    // and both can still be edited by hand.
    m_totalPayBackEdit->setAmount(result->total);
    m_downPaymentEdit->setAmount(result->instalment);
}
