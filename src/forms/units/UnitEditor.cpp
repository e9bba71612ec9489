/*
 * Edits one unit through three inputs placed in the body of EditorWindowBase. prepareToShow()
 * fills them from UnitStore in edit mode and save() hands them back to it, as an update or as a
 * new unit. m_unitId ties the two together: it must be set before an edit is shown, and it
 * receives the key after an add.
 */
#include "forms/units/UnitEditor.h"

#include "core/units/UnitStore.h"
#include "ui/AppContext.h"
#include "ui/EntryEdit.h"
#include "ui/SpinBoxDigits.h"

#include <QFormLayout>
#include <QSpinBox>

namespace {
const QString Caption = QStringLiteral("واحدها");
} // namespace

UnitEditor::UnitEditor(AppContext &context, QWidget *parent)
    : EditorWindowBase(context, parent), m_nameEdit(new EntryEdit(this)), m_symbolEdit(new EntryEdit(this)),
      m_decimalsBox(new QSpinBox(this))
{
    setObjectName(QStringLiteral("frmUnitAdv"));
    setWindowTitle(Caption);

    m_nameEdit->setObjectName(QStringLiteral("edtUnitName"));
    m_nameEdit->setAutoNext(true);
    m_nameEdit->setMaxLength(UnitStore::NameMaxLength);
    m_symbolEdit->setObjectName(QStringLiteral("edtUnitSymbol"));
    m_symbolEdit->setAutoNext(true);
    m_symbolEdit->setMaxLength(UnitStore::SymbolMaxLength);
    m_decimalsBox->setObjectName(QStringLiteral("edtUnitDecimals"));
    // The limits come from UnitStore, as the two maximum lengths above do, so the inputs and the
    // store share one set of numbers.
    m_decimalsBox->setRange(0, UnitStore::DecimalsMax);
    useChosenDigits(m_decimalsBox);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("نام واحد:"), m_nameEdit);
    form->addRow(QStringLiteral("نماد:"), m_symbolEdit);
    form->addRow(QStringLiteral("تعداد رقم اعشار:"), m_decimalsBox);
    bodyLayout()->addLayout(form);
    m_nameEdit->setMinimumWidth(220);

    // Each input is registered under the store's own field name, which is how a refusal finds the
    // input it concerns.
    registerField(UnitStore::NameField, m_nameEdit);
    registerField(UnitStore::SymbolField, m_symbolEdit);
    registerField(UnitStore::DecimalsField, m_decimalsBox);
}

void UnitEditor::prepareToShow()
{
    EditorWindowBase::prepareToShow();
    setModeCaption(Caption, QStringLiteral(" [ جدید ] "), QStringLiteral(" [ ویرایش ] "));
    if (isEditMode()) {
        // If no unit has this key, the inputs stay as they are.
        if (const std::optional<Unit> unit = UnitStore::find(m_context.db, m_unitId)) {
            m_nameEdit->setText(unit->name);
            m_symbolEdit->setText(unit->symbol);
            m_decimalsBox->setValue(unit->decimals);
        }
    }
    m_nameEdit->setFocus();
}

ValidationResult UnitEditor::validateInput()
{
    // The engine's writer checks the name, the symbol and the decimals itself and refuses them
    // with the message and the field the editor shows.
    return ValidationResult::success();
}

void UnitEditor::save()
{
    // Spaces around the text are dropped before the store sees it, so a name of spaces only
    // arrives there as an empty one.
    const QString name = m_nameEdit->text().trimmed();
    const QString symbol = m_symbolEdit->text().trimmed();
    const int decimals = m_decimalsBox->value();
    // A new unit's key is assigned only once add() has returned; if it throws, m_unitId keeps its
    // old value.
    if (isEditMode())
        UnitStore::update(m_context.db, Unit{m_unitId, name, symbol, decimals});
    else
        m_unitId = UnitStore::add(m_context.db, name, symbol, decimals);
}

QString UnitEditor::saveFailureMessage() const
{
    return QStringLiteral("خطا در ذخیره اطلاعات");
}
