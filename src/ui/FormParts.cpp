#include "ui/FormParts.h"

#include "core/DisplayFormat.h"
#include "ui/DisplayChoiceNotice.h"
#include "ui/EntryEdit.h"

#include <QHBoxLayout>
#include <QLabel>

#include <stdexcept>

namespace FormParts {

namespace {

template <typename UnitText> QLayout *withFollowingUnit(QWidget *field, UnitText unit, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->addWidget(field, 1);
    auto *label = new QLabel(unit(), parent);
    label->setObjectName(field->objectName() + QStringLiteral("Unit"));
    DisplayChoiceNotice::follow(label, [label, unit] { label->setText(unit()); });
    row->addWidget(label);
    return row;
}

} // namespace

void setUpAmountBox(EntryEdit *box, const QString &name)
{
    box->setObjectName(name);
    box->setOnlyDigits(true);
    box->setDigitGrouping(true);
}

void setUpCountBox(EntryEdit *box, const QString &name, int maxDigits)
{
    box->setObjectName(name);
    box->setOnlyDigits(true);
    box->setMaxLength(maxDigits);
}

std::optional<double> amountOf(const EntryEdit *box)
{
    if (box->text().trimmed().isEmpty())
        return std::nullopt;
    // Only digits can be typed; a text that is still no number counts as not typed.
    return box->numericValue();
}

std::optional<int> countOf(const EntryEdit *box)
{
    bool ok = false;
    const int value = box->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QLabel *boldLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLayout *withAmountUnit(QWidget *field, QWidget *parent)
{
    return withFollowingUnit(
        field, [] { return DisplayFormat::unitWord(); }, parent);
}

QLayout *withPercentSign(QWidget *field, QWidget *parent)
{
    return withFollowingUnit(
        field, [] { return DisplayFormat::percentSign(); }, parent);
}

} // namespace FormParts
