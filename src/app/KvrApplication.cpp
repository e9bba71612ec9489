/*
 * Installs the application-wide key handling and wraps event delivery, so that an exception from a
 * handler ends as a report and the event loop goes on.
 */
#include "app/KvrApplication.h"

#include "app/HelpTopics.h"
#include "ui/EnterPressesButton.h"
#include "ui/ErrorReporter.h"
#include "ui/HelpKeyFilter.h"

#include <QtDebug>

KvrApplication::KvrApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    EnterPressesButton::installOn(this);
    HelpKeyFilter::installOn(this, &HelpTopics::openFor);
}

bool KvrApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Taken before the inner try: in its catch block, current_exception() is the failure of
        // the reporting instead.
        const std::exception_ptr error = std::current_exception();
        // Reporting may fail in turn (the log cannot be written); that must not escape either.
        try {
            if (ErrorReporter *handler = ErrorReporter::installed())
                handler->handleApplicationException(error);
            else
                qWarning("Unhandled exception: %s", qPrintable(ErrorReporter::exceptionMessage(error)));
        } catch (...) {
            qWarning("Reporting an exception failed: %s",
                     qPrintable(ErrorReporter::exceptionMessage(std::current_exception())));
        }
    }
    // Reached only after an exception; tells Qt that the event was not handled.
    return false;
}
