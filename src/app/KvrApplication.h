#pragma once

#include <QApplication>

class ErrorReporter;

// The program's application object. Exceptions must never cross Qt's event loop: notify()
// catches every exception an event handler lets escape and hands it to the exception handler
// (a ErrorReporter installs itself when created).
class KvrApplication : public QApplication
{
    Q_OBJECT

public:
    KvrApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    void setExceptionHandler(ErrorReporter *handler) { m_handler = handler; }
    ErrorReporter *errorReporter() const { return m_handler; }

    // The running application object, or nullptr when it is not a KvrApplication.
    static KvrApplication *instance();

private:
    ErrorReporter *m_handler = nullptr;
};
