#pragma once

#include <QProxyStyle>

// The program's style over whatever style the desktop gives: it draws the same controls, and
// around the control that has the keyboard focus (buttons, check boxes, radio buttons, the
// focus frame of lists and grids) a frame in the highlight colour that is wide enough to be seen
// in every style and colour scheme, so that a keyboard user always knows where Enter and Space go.
class FocusFrameStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Wraps the application's current style; the application takes ownership when it is set.
    FocusFrameStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    // No underline under the shortcut letter of a caption ("را&هبري"): the underline splits the
    // word where the letter is, and the Persian letters on either side no longer join. The
    // shortcut keys themselves keep working.
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

    // Width of the focus frame in pixels.
    static constexpr int FrameWidth = 2;

private:
    static void drawFocusFrame(const QStyleOption *option, QPainter *painter, const QRect &rect);
    static void drawTabFocusFrame(const QStyleOption *option, QPainter *painter, const QRect &tabRect);
};
