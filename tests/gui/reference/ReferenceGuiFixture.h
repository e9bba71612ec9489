#pragma once

#include "TestShell.h"
#include "ui/MessageDlgRtl.h"

// What the reference windows need around them in a GUI test: a fresh data folder and database
// and the shared pieces the main window would own. Build one per test function.
struct ReferenceGuiFixture : TestShell
{
    ReferenceGuiFixture() { MessageDlgRtlSeam::reset(); }
    ~ReferenceGuiFixture() { MessageDlgRtlSeam::reset(); }

    static void setUpApplication() { setUpApplicationLook(10); }
};
