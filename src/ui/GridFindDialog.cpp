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
    edtFind = new QLineEdit(this);
    edtFind->setObjectName(QStringLiteral("edtFind"));
    label->setBuddy(edtFind);
    lblNotFound = new QLabel(this);
    lblNotFound->setObjectName(QStringLiteral("lblNotFound"));
    btnFindNext = new QPushButton(QStringLiteral("جستجوی بعدی"), this);
    btnFindNext->setObjectName(QStringLiteral("btnFindNext"));
    btnFindNext->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("بستن"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto *entry = new QHBoxLayout;
    entry->addWidget(label);
    entry->addWidget(edtFind, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblNotFound, 1);
    buttons->addWidget(btnFindNext);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addLayout(buttons);

    connect(btnFindNext, &QPushButton::clicked, this, &GridFindDialog::btnFindNextClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

void GridFindDialog::btnFindNextClick()
{
    const bool found = m_find(edtFind->text());
    lblNotFound->setText(found ? QString() : QStringLiteral("یافت نشد"));
}
