/*
 * Builds the search box in code and turns each press of its search button into one call of the
 * function given at construction. The dialog knows nothing of the grid's rows: it hands over the
 * text and shows the answer in a label.
 */
#include "ui/GridFindDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

GridFindDialog::GridFindDialog(QWidget *grid, std::function<bool(const QString &text)> find)
    : QDialog(grid), m_find(std::move(find))
{
    setObjectName(QStringLiteral("GridFindDialog"));
    setWindowTitle(QStringLiteral("جستجو"));
    auto *label = new QLabel(QStringLiteral("متن مورد جستجو:"), this);
    m_findEdit = new QLineEdit(this);
    m_findEdit->setObjectName(QStringLiteral("edtFind"));
    label->setBuddy(m_findEdit);
    m_notFoundLabel = new QLabel(this);
    m_notFoundLabel->setObjectName(QStringLiteral("lblNotFound"));
    m_findNextButton = new QPushButton(QStringLiteral("جستجوی بعدی"), this);
    m_findNextButton->setObjectName(QStringLiteral("btnFindNext"));
    // Enter in the text field presses this button, so a search can be repeated from the keyboard.
    m_findNextButton->setDefault(true);
    m_closeButton = new QPushButton(QStringLiteral("بستن"), this);
    m_closeButton->setObjectName(QStringLiteral("btnClose"));

    auto *entry = new QHBoxLayout;
    entry->addWidget(label);
    entry->addWidget(m_findEdit, 1);
    auto *buttons = new QHBoxLayout;
    // The label takes the spare width even while empty, so the buttons stay put when its text
    // appears.
    buttons->addWidget(m_notFoundLabel, 1);
    buttons->addWidget(m_findNextButton);
    buttons->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addLayout(buttons);

    connect(m_findNextButton, &QPushButton::clicked, this, &GridFindDialog::findNext);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void GridFindDialog::findNext()
{
    // The text is passed on as typed, even when empty. m_find must hold a function, since calling
    // an empty std::function throws.
    const bool found = m_find(m_findEdit->text());
    m_notFoundLabel->setText(found ? QString() : QStringLiteral("یافت نشد"));
}
