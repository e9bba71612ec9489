#pragma once

#include <QString>

class QWidget;

// Which section of the help page belongs to which window. Windows are known by their object
// names, so a window needs no code of its own to get its help; a dialog with no section of its
// own (a message, an editor opened from a list) gets that of the window under it.
class HelpTopics
{
public:
    // The help section of the window; empty (the top of the page) when neither it nor a window
    // under it has one.
    static QString pageFor(const QWidget *frontWindow);

    // F1's answer: the help window at the front window's section, modal over it. F1 in the help
    // window itself changes nothing.
    static void openFor(QWidget *frontWindow);
};
