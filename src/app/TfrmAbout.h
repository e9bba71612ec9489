#pragma once

#include <QDialog>

// The program's name, its version and the publisher's addresses.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget *parent = nullptr);
};
