#pragma once

#include <QObject>

class QCoreApplication;

// Makes Enter (or the keypad's Enter) on a focused push or tool button press it, as Space does,
// in every window. The program's buttons are never default buttons (Enter in an entry box moves
// on instead), so without this a user who tabs to "ذخيره" and presses Enter would see nothing
// happen. The key press is swallowed; a held key presses once.
class EnterPressesButton : public QObject
{
    Q_OBJECT

public:
    // Installs the behaviour for the whole application; installing it again changes nothing.
    static void installOn(QCoreApplication *application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EnterPressesButton(QObject *parent) : QObject(parent) {}
};
