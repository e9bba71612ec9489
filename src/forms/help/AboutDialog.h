#pragma once

#include <QDialog>

// The program's name, its version and the publisher's addresses.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
};
