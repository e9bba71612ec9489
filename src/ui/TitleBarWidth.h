#pragma once

class QWidget;

// The width a window needs for its whole caption on its title bar: the caption in a bold version
// of the window's font (window managers draw titles bold or larger than the text of the window)
// plus room for the window icon and the buttons at the bar's other end.
int titleBarWidth(const QWidget *window);
