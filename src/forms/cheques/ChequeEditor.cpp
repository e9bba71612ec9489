#include "forms/cheques/ChequeEditor.h"

#include "calendar/PersianWords.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/AmountFormat.h"
#include "core/DisplayFormat.h"
#include "core/GroupPath.h"
#include "core/TextHelpers.h"
#include "core/reference/Accounts.h"
#include "ui/AccountChooser.h"
#include "ui/AppContext.h"
#include "ui/EntryEdit.h"
#include "ui/GroupChooser.h"
#include "ui/NamedWidget.h"
#include "ui/SolarDateEdit.h"
#include "ui/SpinBoxDigits.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include <exception>

namespace {

const QString Caption = QStringLiteral("چک و بانک");
// As wide as the text boxes of the form.
constexpr int AmountWordsWidth = 300;
constexpr int DateWordsSpacing = 6;

// The choosers of the editor are as wide as its text boxes.
template <typename Chooser>
Chooser *chooser(AppContext &context, QWidget *parent, const QString &chooseName, const QString &clearName)
{
    auto *chooser = new Chooser(context, chooseName, clearName, parent);
    chooser->chooseButton()->setMinimumWidth(260);
    return chooser;
}

// The words of an amount are written without spaces, so a label could only wrap them at the
// currency word and the rest would run past its edge. A zero-width space after the "و" that
// follows each scale word lets a line end between groups of three digits, where one reads a pause.
QString withBreaksAfterScales(QString words)
{
    static const QRegularExpression afterScale(
        QStringLiteral(R"((تریلیون|میلیارد|میلیون|هزار)(\x{200C}?و))"));
    words.replace(afterScale, QStringLiteral("\\1\\2\u200B"));
    return words;
}

QString breakableWords(double rials)
{
    return withBreaksAfterScales(DisplayFormat::amountInWords(rials));
}

// The date in words as the editor shows it, empty for a text that is no date.
QString dateWords(const QString &text)
{
    QString words;
    QString error;
    if (!isValidSolarHijriText(text) || !solarHijriDateInWords(text, words, error))
        return QString();
    return withBreaksAfterScales(words);
}

// The widest date in words among the years 1300 to 1499: the year with the widest words, then
// the widest of its days.
QString longestDateWords(const QFontMetrics &metrics)
{
    const auto widestOf = [&metrics](const QStringList &dates) {
        QString widestDate;
        int widest = -1;
        for (const QString &date : dates) {
            const int width = metrics.horizontalAdvance(dateWords(date));
            if (width > widest) {
                widest = width;
                widestDate = date;
            }
        }
        return widestDate;
    };
    QStringList years;
    for (int year = 1300; year <= 1499; ++year)
        years << QStringLiteral("%1/01/01").arg(year);
    const QString year = widestOf(years).left(4);
    QStringList days;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day)
            days << QStringLiteral("%1/%2/%3")
                        .arg(year)
                        .arg(month, 2, 10, QChar(u'0'))
                        .arg(day, 2, 10, QChar(u'0'));
    return dateWords(widestOf(days));
}

// The amount whose words take the most room: words grow with each group of three digits on its
// own, so the widest group repeated over every group is the longest text.
QString longestAmountWords(const QFontMetrics &metrics)
{
    QString widestGroup;
    int widest = -1;
    for (int group = 1; group <= 999; ++group) {
        const QString digits = QString::number(group);
        const int width = metrics.horizontalAdvance(groupToWords(digits));
        if (width > widest) {
            widest = width;
            widestGroup = digits.rightJustified(3, u'0');
        }
    }
    return breakableWords(widestGroup.repeated(NumberToWordsMaxDigits / 3).toDouble());
}

EntryEdit *textEdit(QWidget *parent, const QString &name, int maxLength)
{
    auto *edit = namedWidget<EntryEdit>(parent, name);
    edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

ChequeEditor::ChequeEditor(AppContext &context, QWidget *parent)
    : EditorWindowBase(context, parent),
      m_accountChooser(chooser<AccountChooser>(context, this, QStringLiteral("btnAccounts"),
                                               QStringLiteral("btnClearAccount"))),
      m_dateEdit(new SolarDateEdit(this)),
      m_dateWordsLabel(namedWidget<QLabel>(this, QStringLiteral("lblDateHorof"), QString())),
      m_numberEdit(textEdit(this, QStringLiteral("edtChkNo"), Cheques::NumberMaxLength)),
      m_babatEdit(textEdit(this, QStringLiteral("edtChkBabat"), Cheques::TextMaxLength)),
      m_darVajhEdit(textEdit(this, QStringLiteral("edtChkDarVajh"), Cheques::TextMaxLength)),
      m_amountEdit(namedWidget<EntryEdit>(this, QStringLiteral("edtChkAmount"))),
      m_amountWordsLabel(namedWidget<QLabel>(this, QStringLiteral("lblAmount"), breakableWords(0))),
      m_receiverChooser(chooser<AccountChooser>(context, this, QStringLiteral("btnReceiver"),
                                                QStringLiteral("btnClearReceiver"))),
      m_groupChooser(
          chooser<GroupChooser>(context, this, QStringLiteral("btnGroups"), QStringLiteral("btnClearGroup"))),
      m_reminderBox(new QCheckBox(QStringLiteral("یادآوری خودکار زمان سررسید چک"), this)),
      m_daysBox(new QSpinBox(this))
{
    setObjectName(QStringLiteral("frmChecksAdv"));
    setWindowTitle(Caption);
    m_accountChooser->setBankOnly(true);
    // Every failed write but a refused input is the general error report: the cause, as the
    // engine gave it, under the heading.
    setSaveFailureReport(SaveFailureReport::WithEngineMessage);

    m_dateEdit->setObjectName(QStringLiteral("edtChkDate"));
    m_numberEdit->setOnlyDigits(true);
    m_amountEdit->setOnlyDigits(true);
    m_amountEdit->setDigitGrouping(true);
    m_amountWordsLabel->setWordWrap(true);
    m_dateWordsLabel->setWordWrap(true);
    fixWordsSizes();
    m_reminderBox->setObjectName(QStringLiteral("chbReminder"));
    useChosenDigits(m_daysBox);
    m_daysBox->setObjectName(QStringLiteral("seDay"));
    m_daysBox->setRange(Cheques::ReminderDaysMin, Cheques::ReminderDaysMax);
    m_daysBox->setValue(Cheques::DefaultReminderDays);
    m_daysBox->setEnabled(false);

    auto *date = new QHBoxLayout;
    date->setSpacing(DateWordsSpacing);
    date->addWidget(m_dateEdit);
    date->addWidget(m_dateWordsLabel, 1);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("حساب بانکی:"), m_accountChooser);
    form->addRow(QStringLiteral("تاریخ چک:"), date);
    form->addRow(QStringLiteral("شماره چک:"), m_numberEdit);
    form->addRow(QStringLiteral("بابت:"), m_babatEdit);
    form->addRow(QStringLiteral("در وجه:"), m_darVajhEdit);
    form->addRow(QStringLiteral("مبلغ چک:"), m_amountEdit);
    form->addRow(QStringLiteral("مبلغ بحروف:"), m_amountWordsLabel);
    form->addRow(QStringLiteral("دریافت‌کننده:"), m_receiverChooser);
    form->addRow(QStringLiteral("گروه هزینه:"), m_groupChooser);
    form->addRow(buildReminderRow());
    bodyLayout()->addLayout(form);
    m_babatEdit->setMinimumWidth(AmountWordsWidth);

    registerField(Cheques::AccountField, m_accountChooser->chooseButton());
    registerField(Cheques::DateField, m_dateEdit);
    registerField(Cheques::NumberField, m_numberEdit);
    registerField(Cheques::BabatField, m_babatEdit);
    registerField(Cheques::DarVajhField, m_darVajhEdit);
    registerField(Cheques::AmountField, m_amountEdit);
    registerField(Cheques::ReceiverField, m_receiverChooser->chooseButton());
    registerField(Cheques::ReminderDaysField, m_daysBox);

    connect(m_amountEdit, &QLineEdit::textChanged, this, &ChequeEditor::onAmountChanged);
    connect(m_dateEdit, &SolarDateEdit::exited, this, &ChequeEditor::onDateLeft);
    connect(m_reminderBox, &QCheckBox::toggled, m_daysBox, &QSpinBox::setEnabled);
}

// The editor has a fixed size; were the words' boxes to follow their text, the window would grow
// and shrink while the amount or the date is typed. They keep the room of the longest words.
void ChequeEditor::fixWordsSizes()
{
    const auto fix = [](QLabel *label, const QString &longest, int width) {
        label->setText(longest);
        label->setFixedWidth(width);
        label->setFixedHeight(label->heightForWidth(width));
        label->clear();
    };
    fix(m_amountWordsLabel, longestAmountWords(m_amountWordsLabel->fontMetrics()), AmountWordsWidth);
    m_amountWordsLabel->setText(breakableWords(0));
    // Beside the date box, in what the row has left of the form's width.
    const int besideDate = AmountWordsWidth - m_dateEdit->sizeHint().width() - DateWordsSpacing;
    fix(m_dateWordsLabel, longestDateWords(m_dateWordsLabel->fontMetrics()), besideDate);
}

QWidget *ChequeEditor::buildReminderRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_reminderBox->setParent(row);
    m_daysBox->setParent(row);
    layout->addWidget(m_reminderBox);
    layout->addWidget(m_daysBox);
    layout->addWidget(new QLabel(QStringLiteral("روز قبل."), row));
    layout->addStretch();
    return row;
}

void ChequeEditor::setBankAccount(const QString &id, const QString &name)
{
    m_accountChooser->setAccount(id, name);
}

QString ChequeEditor::bankAccountId() const
{
    return m_accountChooser->accountId();
}

QString ChequeEditor::bankAccountName() const
{
    return m_accountChooser->accountName();
}

void ChequeEditor::prepareToShow()
{
    EditorWindowBase::prepareToShow();
    setModeCaption(Caption, QStringLiteral(" [ جدید ]"), QStringLiteral(" [ ویرایش ]"));
    if (isEditMode()) {
        loadCheque();
        m_dateEdit->setFocus();
    } else if (!bankAccountId().isEmpty()) {
        m_dateEdit->setFocus();
    } else {
        m_accountChooser->setFocus();
    }
}

void ChequeEditor::loadCheque()
{
    const std::optional<Cheques::ChequeRow> cheque = Cheques::cheque(m_context.db, m_chequeId);
    if (!cheque)
        return;
    m_dateEdit->setText(cheque->chkDate);
    onDateLeft();
    m_numberEdit->setText(cheque->chkNo);
    m_babatEdit->setText(cheque->chkBabat);
    m_darVajhEdit->setText(cheque->chkDarVajh);
    m_amountEdit->setAmount(cheque->chkAmount);
    if (!cheque->chkReceiverId.isEmpty())
        m_receiverChooser->setAccount(cheque->chkReceiverId,
                                      Accounts::account(m_context.db, cheque->chkReceiverId).name);
    m_reminderBox->setChecked(textIsTrue(cheque->chkIsReminder));
    bool daysRead = false;
    const int days = cheque->chkReminderDay.toInt(&daysRead);
    m_daysBox->setValue(daysRead ? days : Cheques::DefaultReminderDays);
    if (!cheque->chkGrpCode.isEmpty())
        m_groupChooser->setGroup(cheque->chkGrpCode);
}

void ChequeEditor::onAmountChanged()
{
    // Half-typed text that is no number yet reads as nothing, as an empty box does.
    m_amountWordsLabel->setText(breakableWords(m_amountEdit->numericValue().value_or(0)));
}

void ChequeEditor::onDateLeft()
{
    m_dateWordsLabel->setText(dateWords(m_dateEdit->edit()->text()));
}

Cheques::ChequeInput ChequeEditor::readInput()
{
    Cheques::ChequeInput input;
    input.accountId = bankAccountId();
    const std::optional<QString> date = m_dateEdit->text();
    input.date = date.value_or(m_dateEdit->edit()->text());
    m_dateError = date ? QString() : InvalidDateTextMessage;
    input.number = m_numberEdit->text().trimmed();
    input.babat = m_babatEdit->text().trimmed();
    input.darVajh = m_darVajhEdit->text().trimmed();
    input.amount = m_amountEdit->numericValue().value_or(0);
    input.receiverId = m_receiverChooser->accountId();
    input.groupCode = m_groupChooser->groupCode();
    input.reminder = m_reminderBox->isChecked();
    input.reminderDays = m_daysBox->value();
    return input;
}

// The message of the date box is used only when there is an account and some date text. With no
// account and a mistyped date, for example, the first test fails and Cheques::validate() decides
// what to report.
ValidationResult ChequeEditor::validateInput()
{
    const Cheques::ChequeInput input = readInput();
    // A date that is no date fails where a missing one would: right after the account.
    if (!m_dateError.isEmpty() && !input.accountId.isEmpty() && !input.date.isEmpty())
        return ValidationResult::failure(Cheques::DateField, m_dateError);
    return Cheques::validate(m_context.db, input, isEditMode() ? m_chequeId : QString());
}

void ChequeEditor::save()
{
    // The form is read again here, so nothing has to be carried over from validateInput(). For a
    // new cheque the key from the insert is stored in m_chequeId, where chequeId() gives it to the
    // caller; if the insert throws, the member keeps its old value.
    const Cheques::ChequeInput input = readInput();
    if (isEditMode())
        Cheques::updateCheque(m_context.db, m_chequeId, input);
    else
        m_chequeId = Cheques::insertCheque(m_context.db, input);
}

QString ChequeEditor::saveFailureMessage() const
{
    return QStringLiteral("شرح خطای رخ داده:");
}
