#pragma once

#include <QObject>

class QAbstractButton;

// Makes Enter (or the keypad's Enter) on a focused button press it, as Space does. The program's
// buttons are never default buttons (Enter in an entry box moves on instead), so without this a
// user who tabs to "ذخيره" and presses Enter would see nothing happen. The key press is swallowed.
class EnterPressesButton : public QObject
{
public:
    // Installs the behaviour on the button; the filter lives as long as the button.
    static void install(QAbstractButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EnterPressesButton(QObject *parent) : QObject(parent) {}
};
