#include "forms/charts/ChartDateRangeBox.h"

#include "ui/SolarDateEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QPushButton *periodButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

ChartDateRangeBox::ChartDateRangeBox(QWidget *parent)
    : QGroupBox(QStringLiteral("  شرايط گزارش  "), parent), m_fromEdit(new SolarDateEdit(this)),
      m_toEdit(new SolarDateEdit(this))
{
    setObjectName(QStringLiteral("GroupBox1"));
    m_fromEdit->setObjectName(QStringLiteral("edtDateFrom"));
    m_toEdit->setObjectName(QStringLiteral("edtDateTo"));
    auto *fromLabel = new QLabel(QStringLiteral("از تاريخ:"), this);
    fromLabel->setBuddy(m_fromEdit);
    auto *toLabel = new QLabel(QStringLiteral("تا تاريخ:"), this);
    toLabel->setBuddy(m_toEdit);
    auto *today = periodButton(QStringLiteral("BitBtn6"), QStringLiteral("امروز"), this);
    auto *week = periodButton(QStringLiteral("BitBtn4"), QStringLiteral("هفته جاری"), this);
    auto *month = periodButton(QStringLiteral("BitBtn5"), QStringLiteral("ماه جاری"), this);
    auto *year = periodButton(QStringLiteral("BitBtn8"), QStringLiteral("سال جاری"), this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(fromLabel, 0, 0);
    layout->addWidget(m_fromEdit, 0, 1);
    layout->addWidget(toLabel, 0, 2);
    layout->addWidget(m_toEdit, 0, 3);
    layout->addWidget(today, 0, 4);
    layout->addWidget(week, 0, 5);
    layout->addWidget(month, 0, 6);
    layout->addWidget(year, 0, 7);
    layout->setColumnStretch(8, 1);

    connect(today, &QPushButton::clicked, this, [this] { setRange(TodayRange()); });
    connect(week, &QPushButton::clicked, this, [this] { setRange(ThisWeekRange()); });
    connect(month, &QPushButton::clicked, this, [this] { setRange(ThisMonthRange()); });
    connect(year, &QPushButton::clicked, this, [this] { setRange(ThisYearRange()); });
}

void ChartDateRangeBox::applyDateCondition(int condition)
{
    switch (condition) {
    case 1:
        setRange(TodayRange());
        break;
    case 2:
        setRange(ThisWeekRange());
        break;
    case 3:
        setRange(ThisMonthRange());
        break;
    case 4:
        setRange(ThisYearRange());
        break;
    default:
        break;
    }
}

void ChartDateRangeBox::setRange(const DateTextRange &range)
{
    m_fromEdit->setText(range.from);
    m_toEdit->setText(range.to);
}

QString ChartDateRangeBox::dateFrom()
{
    return m_fromEdit->text();
}

QString ChartDateRangeBox::dateTo()
{
    return m_toEdit->text();
}
