/*
 * Builds one condition row, with the label in column 0 and both buttons in column 1, and returns
 * the buttons unconnected: the caller connects them and updates the choose button's text. The
 * window is the widgets' parent and deletes them, so the returned pointers must not outlive it.
 */
#include "forms/reports/ChooserRow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

ChooserRow addChooserRow(QWidget *window, QGridLayout *layout, int row, const QString &label,
                         const QString &chooseName, const QString &clearName, const QString &caption)
{
    ChooserRow result;
    result.chooseButton = new QPushButton(caption, window);
    result.chooseButton->setObjectName(chooseName);
    result.chooseButton->setAutoDefault(false);
    result.chooseButton->setMinimumWidth(260);
    result.clearButton = new QToolButton(window);
    result.clearButton->setObjectName(clearName);
    result.clearButton->setIcon(window->style()->standardIcon(QStyle::SP_LineEditClearButton));
    result.clearButton->setAutoRaise(true);
    auto *text = new QLabel(label, window);
    // If the label has a mnemonic, its shortcut moves the focus to the choose button.
    text->setBuddy(result.chooseButton);
    auto *buttons = new QHBoxLayout();
    buttons->addWidget(result.chooseButton, 1);
    buttons->addWidget(result.clearButton);
    layout->addWidget(text, row, 0);
    layout->addLayout(buttons, row, 1);
    return result;
}
