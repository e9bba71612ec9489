#include "ui/FormParts.h"

#include "ui/EntryEdit.h"

#include <QHBoxLayout>
#include <QLabel>

#include <stdexcept>

namespace FormParts {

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

QLayout *withUnit(QWidget *field, const QString &unit, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(new QLabel(unit, parent));
    return row;
}

} // namespace FormParts
