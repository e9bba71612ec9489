#pragma once

#include <QObject>

#include <functional>

class QCoreApplication;
class QWidget;

// F1 anywhere in the program asks for the help of the window in front: the window whose
// control has the keyboard focus, a modal dialog over the main window included. The filter only
// finds that window; what help it gets is the opener's business, which keeps the help pages
// out of the shared widgets.
class HelpKeyFilter : public QObject
{
    Q_OBJECT

public:
    using Opener = std::function<void(QWidget *frontWindow)>;

    // Installs the filter for the whole application; installing again replaces the opener.
    static void installOn(QCoreApplication *application, Opener opener);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit HelpKeyFilter(QObject *parent) : QObject(parent) {}

    Opener m_opener;
};
