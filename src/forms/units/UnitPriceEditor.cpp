/*
 * Edits the rial price of one unit on one date. The caller names the unit with setUnit() and, for
 * an edit, the date with setDate() before the window is shown; prepareToShow() then looks the
 * price up by that pair. validateInput() checks the date alone, and save() writes new and edited
 * prices through the same call.
 */
#include "forms/units/UnitPriceEditor.h"

#include "calendar/Clock.h"
#include "core/WriteChecks.h"
#include "core/units/UnitPrices.h"
#include "ui/AppContext.h"
#include "ui/EntryEdit.h"
#include "ui/SolarDateEdit.h"

#include <QFormLayout>
#include <QLabel>

namespace {
const QString Caption = QStringLiteral("نرخ ها");
} // namespace

UnitPriceEditor::UnitPriceEditor(AppContext &context, QWidget *parent)
    : EditorWindowBase(context, parent), m_unitLabel(new QLabel(this)), m_dateEdit(new SolarDateEdit(this)),
      m_priceEdit(new EntryEdit(this))
{
    setObjectName(QStringLiteral("frmUnitPriceAdv"));
    setWindowTitle(Caption);

    m_unitLabel->setObjectName(QStringLiteral("lblUnit"));
    m_dateEdit->setObjectName(QStringLiteral("edtPriceDate"));
    m_priceEdit->setObjectName(QStringLiteral("edtPrice"));
    m_priceEdit->setOnlyDigits(true);
    m_priceEdit->setDigitGrouping(true);
    m_priceEdit->setAutoNext(true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("واحد:"), m_unitLabel);
    form->addRow(QStringLiteral("تاریخ:"), m_dateEdit);
    form->addRow(QStringLiteral("نرخ یک واحد (ریال):"), m_priceEdit);
    bodyLayout()->addLayout(form);
    m_priceEdit->setMinimumWidth(180);

    registerField(UnitPrices::DateField, m_dateEdit);
    registerField(UnitPrices::PriceField, m_priceEdit);
}

// The name is only for display; the lookup and the save go by the id.
void UnitPriceEditor::setUnit(qint64 unitId, const QString &unitName)
{
    m_unitId = unitId;
    m_unitLabel->setText(unitName);
}

void UnitPriceEditor::prepareToShow()
{
    EditorWindowBase::prepareToShow();
    setModeCaption(Caption, QStringLiteral(" [ جدید ] "), QStringLiteral(" [ ویرایش ] "));
    if (isEditMode()) {
        m_dateEdit->setText(m_date);
        // The date is the price's key: another date is another price.
        m_dateEdit->setEnabled(false);
        // When no price is stored for this date the price input is not filled.
        if (const std::optional<double> price = UnitPrices::priceOn(m_context.db, m_unitId, m_date))
            m_priceEdit->setAmount(*price);
        m_priceEdit->setFocus();
    } else {
        m_dateEdit->setDate(Clock::today());
        m_dateEdit->setFocus();
    }
}

ValidationResult UnitPriceEditor::validateInput()
{
    // The input may have no date text to give; the check then gets an empty string.
    const std::optional<QString> date = m_dateEdit->text();
    const ValidationResult dateCheck =
        WriteChecks::checkDate(date.value_or(QString()), UnitPrices::DateField);
    if (!dateCheck.ok())
        return dateCheck;
    // The price's own rules (above zero) are the engine's: it refuses what it would not store.
    return ValidationResult::success();
}

void UnitPriceEditor::save()
{
    const QString date = m_dateEdit->text().value_or(QString());
    // Unit and date together select the price, so an edit needs no call of its own. An input
    // without a number is passed as 0, which falls under the above-zero rule of the engine.
    UnitPrices::set(m_context.db, m_unitId, date, m_priceEdit->numericValue().value_or(0));
    // Reached only when set() did not throw, so date() does not move to a date that failed to
    // save.
    m_date = date;
}

QString UnitPriceEditor::saveFailureMessage() const
{
    return QStringLiteral("خطا در ذخیره اطلاعات");
}
