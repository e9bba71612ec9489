#pragma once

#include <QApplication>

// The program's application object. Exceptions must never cross Qt's event loop: notify()
// catches every exception an event handler lets escape and hands it to the exception handler
// (the ErrorReporter installed, see ErrorReporter::installed).
class KvrApplication : public QApplication
{
    Q_OBJECT

public:
    KvrApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
