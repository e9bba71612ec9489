#pragma once

#include <QObject>

class QWidget;

// Makes Enter in a control (a drop-down list, a radio button) move the focus to the next
// control, as in the entry boxes, instead of opening the list or pressing a default button.
// The key press is swallowed.
class EnterMovesFocus : public QObject
{
public:
    // Installs the behaviour on widget; the filter lives as long as the widget.
    static void install(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EnterMovesFocus(QObject *parent) : QObject(parent) {}
};
