/*
 * Lets the user type a date range or fill it with one of four period buttons. The buttons and
 * applyDateCondition both write through setRange, so a period chosen either way replaces both
 * dates. typedRange goes the other way and reads the two boxes back, giving a range only when both
 * boxes accept their text.
 */
#include "ui/ReportDateRange.h"

#include "ui/SolarDateEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

QPushButton *periodButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Inside a dialog a push button is auto-default, so Enter could press it; turning this off
    // keeps Enter from changing the dates.
    button->setAutoDefault(false);
    return button;
}

QLabel *namedLabel(QWidget *parent, const QString &name, const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

} // namespace

ReportDateRange::ReportDateRange(QWidget *parent)
    : QWidget(parent), m_fromEdit(new SolarDateEdit(this)), m_toEdit(new SolarDateEdit(this))
{
    m_fromEdit->setObjectName(QStringLiteral("edtDateFrom"));
    m_toEdit->setObjectName(QStringLiteral("edtDateTo"));

    auto *dates = new QHBoxLayout();
    dates->addWidget(namedLabel(this, QStringLiteral("Label1"), QStringLiteral("از تاریخ:"), m_fromEdit));
    dates->addWidget(m_fromEdit);
    dates->addSpacing(12);
    dates->addWidget(namedLabel(this, QStringLiteral("Label2"), QStringLiteral("تا تاریخ:"), m_toEdit));
    dates->addWidget(m_toEdit);
    dates->addStretch(1);

    auto *periods = new QHBoxLayout();
    const struct
    {
        const char *name;
        QString caption;
        DateTextRange (*range)();
    } buttons[] = {
        {"BitBtn6", QStringLiteral("امروز"), &todayRange},
        {"BitBtn4", QStringLiteral("هفته جاری"), &thisWeekRange},
        {"BitBtn5", QStringLiteral("ماه جاری"), &thisMonthRange},
        {"BitBtn8", QStringLiteral("سال جاری"), &thisYearRange},
    };
    for (const auto &button : buttons) {
        QPushButton *pushButton = periodButton(this, QString::fromLatin1(button.name), button.caption);
        periods->addWidget(pushButton);
        // The function pointer is captured by value because the buttons array is gone once the
        // constructor returns. It is called at the click, so a window left open past midnight gets
        // the range of the new day.
        connect(pushButton, &QPushButton::clicked, this, [this, range = button.range] { setRange(range()); });
    }
    periods->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(dates);
    layout->addLayout(periods);
}

void ReportDateRange::setRange(const DateTextRange &range)
{
    m_fromEdit->setText(range.from);
    m_toEdit->setText(range.to);
}

void ReportDateRange::applyDateCondition(int condition)
{
    switch (condition) {
    case 1:
        setRange(todayRange());
        break;
    case 2:
        setRange(thisWeekRange());
        break;
    case 3:
        setRange(thisMonthRange());
        break;
    case 4:
        setRange(thisYearRange());
        break;
    default:
        // An empty DateTextRange clears both boxes, which leaves the range open for the user to
        // fill.
        setRange({});
        break;
    }
}

// The boxes are read in order and the first refusal ends the call, so the second box is not asked
// while the first one is wrong.
std::optional<DateTextRange> ReportDateRange::typedRange()
{
    const std::optional<QString> from = m_fromEdit->text();
    if (!from)
        return std::nullopt;
    const std::optional<QString> to = m_toEdit->text();
    if (!to)
        return std::nullopt;
    return DateTextRange{*from, *to};
}
