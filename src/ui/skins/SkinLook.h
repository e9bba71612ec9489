#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

// One skin's colours and shapes. The whole look is derived from these few values: the
// application palette (over the Fusion style) and a style sheet for the parts the palette does
// not reach (menu bar, grid headers, status bar, tabs, group frames, push buttons).
struct SkinLook
{
    QColor window;        // window and dialog background
    QColor base;          // entry boxes and grids
    QColor alternateBase; // every other grid row
    QColor text;          // text on window and base
    QColor button;        // push buttons and tabs
    QColor buttonText;
    QColor highlight; // selection and focus
    QColor highlightedText;
    QColor accent; // menu bar, grid headers, status bar
    QColor accentText;
    int radius = 3;       // corner radius of buttons, tabs and frames, in pixels
    bool gradient = true; // raised parts shaded from light to dark, or flat

    bool isDark() const { return window.lightness() < 128; }
    QPalette palette() const;
    QString styleSheet() const;
};
