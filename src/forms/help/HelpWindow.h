#pragma once

#include <QDialog>

class QTextBrowser;

// The Persian help pages that ship inside the program, in a window of their own (no
// browser or network needed).
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    // Opens at the section named `page` (an anchor of the help page); empty opens at the top.
    explicit HelpWindow(QWidget *parent = nullptr, const QString &page = {});

    // The section the window was opened at.
    QString page() const;

private:
    QTextBrowser *m_browser;
};
