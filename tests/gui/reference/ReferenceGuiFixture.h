#pragma once

#include "TestShell.h"
#include "ui/MessageDlgRtl.h"

#include <QObject>

// What the reference windows need around them in a GUI test: a fresh data folder and database
// and the shared pieces the main window would own. Build one per test function.
struct ReferenceGuiFixture : TestShell
{
    ReferenceGuiFixture() { MessageDlgRtlSeam::reset(); }
    ~ReferenceGuiFixture() { MessageDlgRtlSeam::reset(); }

    static void setUpApplication() { setUpApplicationLook(10); }
};

// The control a window made under its design name. A missing one stops the test with that
// name instead of crashing on a null pointer further on.
template <typename T> T *namedChild(const QObject *window, const char *name)
{
    T *child = window->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no control named %s", name);
    return child;
}
