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
    : EditorWindowBase(context, parent), edtName(new EntryEdit(this)), cbAccType(new QComboBox(this)),
      Memo1(new QPlainTextEdit(this)), edtRemain(new EntryEdit(this)), cbRemainType(new QComboBox(this))
{
    setObjectName(QStringLiteral("frmPayeesAdv"));
    setWindowTitle(Caption);

    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(Accounts::NameMaxLength);
    cbAccType->setObjectName(QStringLiteral("cbAccType"));
    cbAccType->addItems(Accounts::kindCaptions());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(true);
    Memo1->setFixedHeight(80);
    edtRemain->setObjectName(QStringLiteral("edtRemain"));
    edtRemain->setMyOnlyDidit(true);
    edtRemain->setMyDigitGrouping(true);
    edtRemain->setMaxLength(50);
    cbRemainType->setObjectName(QStringLiteral("cbRemainType"));
    cbRemainType->addItems(Accounts::openingSideCaptions());
    EnterMovesFocus::install(cbAccType);
    EnterMovesFocus::install(cbRemainType);

    auto *remain = new QHBoxLayout;
    remain->addWidget(edtRemain, 1);
    remain->addWidget(cbRemainType);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("عنوان:"), edtName);
    form->addRow(QStringLiteral("نوع طرف حساب:"), cbAccType);
    form->addRow(QStringLiteral("توضيحات:"), Memo1);
    form->addRow(QStringLiteral("مانده از قبل:"), remain);
    bodyLayout()->addLayout(form);
    edtName->setMinimumWidth(260);

    registerField(Accounts::NameField, edtName);
    registerField(Accounts::DescField, Memo1);
}

void AccountEditor::prepareToShow()
{
    EditorWindowBase::prepareToShow();
    setModeCaption(Caption, QStringLiteral(" [ جديد ] "), QStringLiteral(" [ ويرايش ] "));
    if (isEditMode()) {
        const Accounts::AccountRow account = Accounts::account(m_context.db, EditPayeeId);
        edtName->setText(account.Name);
        Memo1->setPlainText(account.Desc);
        cbAccType->setCurrentIndex(Accounts::kindIndex(account.AccType));
        const Accounts::OpeningBalance opening = Accounts::openingBalance(m_context.db, EditPayeeId);
        if (opening.exists) {
            edtRemain->setText(FormatAmount(opening.amount));
            cbRemainType->setCurrentIndex(opening.negative ? 1 : 0);
        }
    }
    edtName->setFocus();
}

ValidationResult AccountEditor::validateInput()
{
    return Accounts::validate({edtName->text(), Memo1->toPlainText(), 0, 0, false});
}

void AccountEditor::save()
{
    const Accounts::AccountInput input{edtName->text(), Memo1->toPlainText(), cbAccType->currentIndex(),
                                       edtRemain->numericValue(), cbRemainType->currentIndex() == 1};
    if (isEditMode())
        Accounts::updateAccount(m_context.db, EditPayeeId, input);
    else
        EditPayeeId = Accounts::insertAccount(m_context.db, input);
}

QString AccountEditor::saveFailureMessage() const
{
    return isEditMode() ? QStringLiteral("خطا در ذخيره اطلاعات") : QStringLiteral("خطا در ذخیره اطلاعات");
}
