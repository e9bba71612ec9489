#pragma once

#include <QString>

class QGridLayout;
class QPushButton;
class QToolButton;
class QWidget;

// The row of a report window through which the user picks an account or a group: a label, the
// button that opens the picker and shows the choice, and the small button that forgets it.
struct ChooserRow
{
    QPushButton *chooseButton = nullptr;
    QToolButton *clearButton = nullptr;
};

ChooserRow addChooserRow(QWidget *window, QGridLayout *layout, int row, const QString &label,
                         const QString &chooseName, const QString &clearName, const QString &caption);
