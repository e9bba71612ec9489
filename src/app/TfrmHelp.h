#pragma once

#include <QDialog>

// The Persian help pages that ship inside the program, in a window of their own (no
// browser or network needed).
class TfrmHelp : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmHelp(QWidget *parent = nullptr);
};
