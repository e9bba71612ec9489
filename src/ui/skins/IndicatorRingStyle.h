#pragma once

#include <QProxyStyle>

// Fusion draws the edge of a check box and the ring of a radio button in a shade of the window
// colour: barely seen on a light window (about 1.7:1) and lost on a dark one, where it is darker
// than the window itself. This style lets Fusion draw them and then draws that edge again in a
// colour between the window and its text, which stands out from the window in every skin
// (3:1 and more, as a control's outline wants).
class IndicatorRingStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes ownership of the style it draws over.
    explicit IndicatorRingStyle(QStyle *base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
