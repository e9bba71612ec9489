#pragma once

#include <QObject>

// Told when the display choice changes, after the grids and the amount and date boxes have been
// redrawn. A window whose labels hold numbers it wrote itself (a balance, a counter, a clock,
// a unit word) connects to changed() and writes them again, so that no label keeps the old digits
// or unit beside a grid already in the new ones.
class DisplayChoiceNotice : public QObject
{
    Q_OBJECT

public:
    static DisplayChoiceNotice &instance();

    // Connects the label writer to changed(); the connection ends with the receiver.
    template <typename Receiver, typename Writer> static void follow(Receiver *receiver, Writer writer)
    {
        connect(&instance(), &DisplayChoiceNotice::changed, receiver, writer);
    }

signals:
    void changed();

private:
    DisplayChoiceNotice() = default;
};
