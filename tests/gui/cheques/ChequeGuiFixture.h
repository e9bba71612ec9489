#pragma once

#include "../../core/cheques/ChequeFixture.h"
#include "../reference/ReferenceGuiFixture.h"
#include "ModalWatchdog.h"
#include "ui/AccountChooser.h"
#include "ui/AccountPicker.h"
#include "ui/MessageDlgRtl.h"
#include "ui/RowView.h"

#include <QAction>
#include <QApplication>
#include <QTest>

// The shell the main window would give the cheque windows, over the household of ChequeFixture
// (bank accounts A and B, the landlord, the rent group, A's book 301-325, the clock at
// 1389/06/10). Build one per test function.
struct ChequeGuiFixture : TestShell
{
    ChequeGuiFixture() : bookOfA(ChequeFixture::fillHousehold(db)) { MessageDlgRtlSeam::reset(); }
    ~ChequeGuiFixture()
    {
        MessageDlgRtlSeam::reset();
        Clock::setFixedNow(QDateTime());
    }

    QString bookOfA;
};

// Chooses the account in the account picker that the next click opens; rowsShown gets how many
// accounts the picker offered.
inline void chooseAccountInPicker(ModalWatchdog &watchdog, const QString &accountId, int *rowsShown = nullptr)
{
    watchdog.whenModal([accountId, rowsShown](QWidget *modal) {
        auto *picker = qobject_cast<AccountPicker *>(modal);
        QVERIFY(picker);
        RowView *grid = namedChild<RowView>(picker, "DBGrid1");
        if (rowsShown)
            *rowsShown = grid->rowCount();
        QVERIFY(grid->locate(accountId));
        picker->actionApprove()->trigger();
    });
}

// Shows a cheque window and chooses account A through the window's own picker, as the user does;
// false when the window did not show or the picker never came.
template <typename Window> bool openOnAccountA(Window &list)
{
    list.show();
    if (!QTest::qWaitForWindowExposed(&list))
        return false;
    ModalWatchdog watchdog;
    chooseAccountInPicker(watchdog, ChequeFixture::AccountA);
    list.accountBox()->chooseButton()->click();
    return watchdog.fired();
}

// The design name of the control holding the keyboard focus, empty when none has it. Under a real
// X server the focus arrives with the window's activation, so tests wait on this rather than
// reading QApplication::focusWidget() at once.
inline QString focusedName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}
