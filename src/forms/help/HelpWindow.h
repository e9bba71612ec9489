#pragma once

#include <QDialog>

// The Persian help pages that ship inside the program, in a window of their own (no
// browser or network needed).
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);
};
