/*
 * Edits one account together with the balance it is opened with. prepareToShow() fills the boxes
 * from the stored account when editing, validateInput() checks the texts, and save() updates the
 * account or inserts a new one and keeps its key. The opening balance is split over two boxes, an
 * amount without sign and a side, which are joined again on saving.
 */
#include "forms/reference/AccountEditor.h"

#include "core/AmountFormat.h"
#include "core/reference/Accounts.h"
#include "ui/AppContext.h"
#include "ui/EnterMovesFocus.h"
#include "ui/EntryEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>

namespace {
const QString Caption = QStringLiteral("طرف حساب ها");
} // namespace

AccountEditor::AccountEditor(AppContext &context, QWidget *parent)
    : EditorWindowBase(context, parent), m_nameEdit(new EntryEdit(this)), m_kindBox(new QComboBox(this)),
      m_descriptionEdit(new QPlainTextEdit(this)), m_openingAmountEdit(new EntryEdit(this)),
      m_openingSideBox(new QComboBox(this))
{
    setObjectName(QStringLiteral("frmPayeesAdv"));
    setWindowTitle(Caption);

    m_nameEdit->setObjectName(QStringLiteral("edtName"));
    m_nameEdit->setMaxLength(Accounts::NameMaxLength);
    m_kindBox->setObjectName(QStringLiteral("cbAccType"));
    // save() passes on the row number as the account's kind, and prepareToShow() gets the row back
    // through Accounts::kindIndex(), so the rows must stay as kindCaptions() orders them.
    m_kindBox->addItems(Accounts::kindCaptions());
    m_descriptionEdit->setObjectName(QStringLiteral("Memo1"));
    m_descriptionEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without this a Tab would be typed into the description instead of moving to the next box.
    m_descriptionEdit->setTabChangesFocus(true);
    m_descriptionEdit->setFixedHeight(80);
    m_openingAmountEdit->setObjectName(QStringLiteral("edtRemain"));
    // Digits only, so a minus sign cannot be typed; the side box next to it says which way the
    // balance goes.
    m_openingAmountEdit->setOnlyDigits(true);
    m_openingAmountEdit->setDigitGrouping(true);
    m_openingAmountEdit->setMaxLength(50);
    m_openingSideBox->setObjectName(QStringLiteral("cbRemainType"));
    m_openingSideBox->addItems(Accounts::openingSideCaptions());
    EnterMovesFocus::install(m_kindBox);
    EnterMovesFocus::install(m_openingSideBox);

    auto *remain = new QHBoxLayout;
    remain->addWidget(m_openingAmountEdit, 1);
    remain->addWidget(m_openingSideBox);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("عنوان:"), m_nameEdit);
    form->addRow(QStringLiteral("نوع طرف حساب:"), m_kindBox);
    form->addRow(QStringLiteral("توضيحات:"), m_descriptionEdit);
    form->addRow(QStringLiteral("مانده از قبل:"), remain);
    bodyLayout()->addLayout(form);
    m_nameEdit->setMinimumWidth(260);

    registerField(Accounts::NameField, m_nameEdit);
    registerField(Accounts::DescField, m_descriptionEdit);
}

void AccountEditor::prepareToShow()
{
    EditorWindowBase::prepareToShow();
    setModeCaption(Caption, QStringLiteral(" [ جديد ] "), QStringLiteral(" [ ويرايش ] "));
    if (isEditMode()) {
        const Accounts::AccountRow account = Accounts::account(m_context.db, m_accountId);
        m_nameEdit->setText(account.Name);
        m_descriptionEdit->setPlainText(account.Desc);
        m_kindBox->setCurrentIndex(Accounts::kindIndex(account.AccType));
        const Accounts::OpeningBalance opening = Accounts::openingBalance(m_context.db, m_accountId);
        // An account without an opening balance leaves the amount empty and the side on its first
        // row.
        if (opening.exists) {
            m_openingAmountEdit->setText(FormatAmount(opening.amount));
            // Row 1 is the negative side, the same meaning save() gives it: an amount of 5000
            // marked negative shows as 5000 with the second side, and is read back as 5000 and
            // true.
            m_openingSideBox->setCurrentIndex(opening.negative ? 1 : 0);
        }
    }
    m_nameEdit->setFocus();
}

ValidationResult AccountEditor::validateInput()
{
    // Of the values passed, just the name and description come from the boxes; the kind, amount
    // and side are fixed fillers, so no message about them can come from what the user entered.
    return Accounts::validate({m_nameEdit->text(), m_descriptionEdit->toPlainText(), 0, 0, false});
}

void AccountEditor::save()
{
    const Accounts::AccountInput input{m_nameEdit->text(), m_descriptionEdit->toPlainText(),
                                       m_kindBox->currentIndex(), m_openingAmountEdit->numericValue(),
                                       m_openingSideBox->currentIndex() == 1};
    // Keeps the key of a new account, which exists only once the insert has returned it.
    if (isEditMode())
        Accounts::updateAccount(m_context.db, m_accountId, input);
    else
        m_accountId = Accounts::insertAccount(m_context.db, input);
}

QString AccountEditor::saveFailureMessage() const
{
    // The two texts look the same but are spelled with different letters: the first has the Arabic
    // yeh, the second the Persian one. A comparison with either must use the matching spelling.
    return isEditMode() ? QStringLiteral("خطا در ذخيره اطلاعات") : QStringLiteral("خطا در ذخیره اطلاعات");
}
