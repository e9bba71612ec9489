/*
 * Builds the account form once in the constructor, fills it in prepareToShow(), and reads it back
 * through readInput(), which both validateInput() and save() use so that they judge and store the
 * same values. The chosen unit governs the opening amount's box: each change of unit passes
 * through onUnitChanged(). An opening amount of 0 stands for no opening balance, and its date is
 * then ignored.
 */
#include "ui/AccountEditor.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/AmountFormat.h"
#include "core/reference/Accounts.h"
#include "core/units/AccountUnit.h"
#include "core/units/UnitStore.h"
#include "ui/AppContext.h"
#include "ui/EnterMovesFocus.h"
#include "ui/EntryEdit.h"
#include "ui/SolarDateEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

#include <exception>

namespace {
const QString Caption = QStringLiteral("طرف‌حساب‌ها");
} // namespace

AccountEditor::AccountEditor(AppContext &context, QWidget *parent)
    : EditorWindowBase(context, parent), m_nameEdit(new EntryEdit(this)), m_kindBox(new QComboBox(this)),
      m_unitBox(new QComboBox(this)), m_unitLockedLabel(new QLabel(this)),
      m_descriptionEdit(new QPlainTextEdit(this)), m_openingAmountEdit(new EntryEdit(this)),
      m_openingSideBox(new QComboBox(this)), m_openingDateEdit(new SolarDateEdit(this))
{
    setObjectName(QStringLiteral("frmPayeesAdv"));
    setWindowTitle(Caption);

    m_nameEdit->setObjectName(QStringLiteral("edtName"));
    m_nameEdit->setMaxLength(Accounts::NameMaxLength);
    m_kindBox->setObjectName(QStringLiteral("cbAccType"));
    m_kindBox->addItems(Accounts::kindCaptions());
    m_unitBox->setObjectName(QStringLiteral("cbUnit"));
    m_unitLockedLabel->setObjectName(QStringLiteral("lblUnitLocked"));
    m_unitLockedLabel->setWordWrap(true);
    m_unitLockedLabel->hide();
    EnterMovesFocus::install(m_unitBox);
    m_descriptionEdit->setObjectName(QStringLiteral("Memo1"));
    m_descriptionEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next field instead of being typed into the description.
    m_descriptionEdit->setTabChangesFocus(true);
    m_descriptionEdit->setFixedHeight(80);
    // The box does not take the window's direction by itself: a Persian description would start
    // at the left edge.
    QTextOption paragraphs = m_descriptionEdit->document()->defaultTextOption();
    paragraphs.setTextDirection(layoutDirection());
    // Qt swaps left and right alignment in right-to-left text unless AlignAbsolute is set. The
    // side is already worked out here, so without the flag a right-to-left window would get its
    // text at the left.
    paragraphs.setAlignment((layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) |
                            Qt::AlignAbsolute);
    // defaultTextOption() returned a copy, so the changes take effect only when it is set back.
    m_descriptionEdit->document()->setDefaultTextOption(paragraphs);
    m_openingAmountEdit->setObjectName(QStringLiteral("edtRemain"));
    m_openingAmountEdit->setOnlyDigits(true);
    m_openingAmountEdit->setDigitGrouping(true);
    m_openingSideBox->setObjectName(QStringLiteral("cbRemainType"));
    m_openingSideBox->addItems(Accounts::openingSideCaptions());
    // The opening balance's own date: a user who enters last year's transactions dates the
    // balance before them.
    m_openingDateEdit->setObjectName(QStringLiteral("edtRemainDate"));
    EnterMovesFocus::install(m_kindBox);
    EnterMovesFocus::install(m_openingSideBox);

    auto *remain = new QHBoxLayout;
    remain->addWidget(m_openingAmountEdit, 1);
    remain->addWidget(m_openingSideBox);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("عنوان:"), m_nameEdit);
    form->addRow(QStringLiteral("نوع طرف‌حساب:"), m_kindBox);
    form->addRow(QStringLiteral("واحد:"), m_unitBox);
    form->addRow(QString(), m_unitLockedLabel);
    form->addRow(QStringLiteral("توضیحات:"), m_descriptionEdit);
    form->addRow(QStringLiteral("مانده از قبل:"), remain);
    form->addRow(QStringLiteral("تاریخ مانده:"), m_openingDateEdit);
    bodyLayout()->addLayout(form);
    m_nameEdit->setMinimumWidth(260);

    // These field names are also the ones validation failures carry, as OpeningDateField does in
    // validateInput(), so a field that can fail has to be registered under the same constant.
    registerField(Accounts::NameField, m_nameEdit);
    registerField(Accounts::DescField, m_descriptionEdit);
    registerField(Accounts::OpeningAmountField, m_openingAmountEdit);
    registerField(Accounts::OpeningDateField, m_openingDateEdit);
    registerField(Accounts::UnitField, m_unitBox);
    // The unit box is still empty at this point; the first unit reaches the amount box through
    // fillUnits().
    connect(m_unitBox, &QComboBox::currentIndexChanged, this, &AccountEditor::onUnitChanged);
}

void AccountEditor::fillUnits(qint64 unitId)
{
    // clear() and the first addItem() both change the current index. With the signals blocked,
    // these passing states cause no unit lookup, and the call at the end applies the final unit
    // once.
    const QSignalBlocker quiet(m_unitBox);
    m_unitBox->clear();
    for (const Unit &unit : UnitStore::all(m_context.db))
        m_unitBox->addItem(unit.name, unit.id);
    const int index = m_unitBox->findData(unitId);
    // findData() gives -1 for an id that is not in the list, and the first unit is chosen instead.
    // If there are no units at all, the box stays without a current item and chosenUnitId()
    // answers with the rial.
    m_unitBox->setCurrentIndex(index >= 0 ? index : 0);
    onUnitChanged();
}

qint64 AccountEditor::chosenUnitId() const
{
    return m_unitBox->currentIndex() < 0 ? RialUnitId : m_unitBox->currentData().toLongLong();
}

// The opening balance is an amount of the account's unit.
void AccountEditor::onUnitChanged()
{
    m_openingAmountEdit->setUnit(UnitStore::find(m_context.db, chosenUnitId()));
}

void AccountEditor::prepareToShow()
{
    EditorWindowBase::prepareToShow();
    setModeCaption(Caption, QStringLiteral(" [ جدید ] "), QStringLiteral(" [ ویرایش ] "));
    // Today is the starting value; the stored date replaces it below when the account has an
    // opening balance.
    m_openingDateEdit->setDate(Clock::today());
    // The unit is set before the opening amount is filled in, so that setAmount() works on a box
    // that already has the account's unit.
    fillUnits(isEditMode() ? UnitStore::idOfAccount(m_context.db, m_accountId) : RialUnitId);
    // The engine's own rule, so that the box is closed exactly when a save would be refused.
    const std::optional<QString> unitFixed =
        isEditMode() ? AccountUnit::canChange(m_context.db, m_accountId) : std::nullopt;
    // A value in unitFixed is the reason the unit cannot change: it closes the box and is shown
    // both as tooltip and as label. A new account is not asked about, so its unit stays open.
    m_unitBox->setEnabled(!unitFixed);
    m_unitBox->setToolTip(unitFixed.value_or(QString()));
    m_unitLockedLabel->setText(unitFixed.value_or(QString()));
    m_unitLockedLabel->setVisible(unitFixed.has_value());
    if (isEditMode()) {
        const Accounts::AccountRow account = Accounts::account(m_context.db, m_accountId);
        m_nameEdit->setText(account.name);
        m_descriptionEdit->setPlainText(account.desc);
        m_kindBox->setCurrentIndex(Accounts::kindIndex(account.accType));
        const Accounts::OpeningBalance opening = Accounts::openingBalance(m_context.db, m_accountId);
        if (opening.exists) {
            m_openingAmountEdit->setAmount(opening.amount);
            // Index 1 means the negative side, and readInput() reads it back the same way. The
            // order of openingSideCaptions() has to agree with both.
            m_openingSideBox->setCurrentIndex(opening.negative ? 1 : 0);
            m_openingDateEdit->setText(opening.date);
        }
    }
    m_nameEdit->setFocus();
}

// Fills openingDate in either case: with the date when the box holds one, otherwise with the raw
// text. dateError is written only in the second case, so the caller must pass it in empty.
Accounts::AccountInput AccountEditor::readInput(QString &openingDate, QString &dateError)
{
    // Only digits can be typed: an unreadable text is an empty box.
    const double amount = m_openingAmountEdit->numericValue().value_or(0);
    const std::optional<QString> date = m_openingDateEdit->text();
    openingDate = date.value_or(m_openingDateEdit->edit()->text());
    if (!date)
        dateError = InvalidDateTextMessage;
    // The unit goes with the account's other fields: the engine checks the opening amount against
    // its decimals and stores both in one step.
    return {m_nameEdit->text(),
            m_descriptionEdit->toPlainText(),
            m_kindBox->currentIndex(),
            amount,
            m_openingSideBox->currentIndex() == 1,
            UnitStore::find(m_context.db, chosenUnitId())};
}

ValidationResult AccountEditor::validateInput()
{
    QString openingDate;
    QString dateError;
    const Accounts::AccountInput input = readInput(openingDate, dateError);
    // The engine's rules come first, and the date error is reported only for input they accept.
    // For example, an unreadable date beside an amount of 500 fails here at the latest, while
    // beside an amount of 0 this check lets it pass.
    const ValidationResult result = Accounts::validate(input, openingDate);
    // The date matters only with an amount; a cleared amount removes the balance, date and all.
    if (result.ok() && !dateError.isEmpty() && input.openingAmount != 0)
        return ValidationResult::failure(Accounts::OpeningDateField, dateError);
    return result;
}

void AccountEditor::save()
{
    QString openingDate;
    QString dateError;
    const Accounts::AccountInput input = readInput(openingDate, dateError);
    // validateInput() lets an unreadable date through when the amount is 0, so readInput() may
    // have returned raw text. It is dropped here so that it never reaches the account functions.
    if (input.openingAmount == 0)
        openingDate.clear();
    // An insert keeps the new key in m_accountId, from where AccountPicker::addNew() reads it
    // through accountId() after the editor closes.
    if (isEditMode())
        Accounts::updateAccount(m_context.db, m_accountId, input, openingDate);
    else
        m_accountId = Accounts::insertAccount(m_context.db, input, openingDate);
}

QString AccountEditor::saveFailureMessage() const
{
    return QStringLiteral("خطا در ذخیره اطلاعات");
}
