/*
 * Adds a combo box of pictures and titles to the shared report window and lets the report run only
 * when a row is chosen. Item 0 stands for none, so item n belongs to m_rows.at(n - 1); chosenId
 * does that shift for both the check and the request.
 */
#include "forms/reports/PictureListReportWindow.h"

#include "ui/AppContext.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {
const QString ChoiceField = QStringLiteral("Choice");
} // namespace

PictureListReportWindow::PictureListReportWindow(AppContext &context, const Setup &setup, QWidget *parent)
    : ReportWindowBase(context, setup.objectName, setup.caption, OpeningRange::ThisMonth, parent),
      m_setup(setup)
{
    m_choice = new QComboBox(this);
    m_choice->setObjectName(setup.choiceName);
    m_choice->setMinimumWidth(220);
    auto *label = new QLabel(setup.label, this);
    label->setObjectName(QStringLiteral("Label3"));
    label->setBuddy(m_choice);
    conditionsLayout()->addWidget(label, 0, 0);
    conditionsLayout()->addWidget(m_choice, 0, 1);
    registerField(ChoiceField, m_choice);
}

void PictureListReportWindow::prepareToShow()
{
    ReportWindowBase::prepareToShow();
    // Filled here and not in the constructor, because table() and picture() are pure virtual
    // there. Each showing rereads the rows and drops the earlier choice.
    fillChoice();
}

void PictureListReportWindow::fillChoice()
{
    m_rows = table().list(m_context.db, ListOrder::ByName);
    m_choice->clear();
    m_choice->addItem(NoneChosenItem);
    for (const PictureListRow &row : m_rows)
        m_choice->addItem(picture(row.picture), row.title);
    m_choice->setCurrentIndex(0);
}

QString PictureListReportWindow::chosenId() const
{
    const int index = m_choice->currentIndex();
    // Item 3 gives m_rows.at(2). Item 0, and the -1 of an empty combo box, give an empty id.
    return index >= 1 && index <= m_rows.size() ? m_rows.at(index - 1).id : QString();
}

ValidationResult PictureListReportWindow::validateConditions(const QString &, const QString &)
{
    if (chosenId().isEmpty())
        return ValidationResult::failure(ChoiceField, m_setup.noneChosenMessage);
    return ValidationResult::success();
}

ReportRequest PictureListReportWindow::request(const QString &from, const QString &to) const
{
    return {m_setup.kind, chosenId(), from, to};
}
