#pragma once

#include <QPixmap>
#include <QSize>

// The decorative picture beside a poem: a frame of arches and rosettes drawn in the colours of
// old manuscripts, so that the window needs no picture file.
QPixmap hafezOrnament(const QSize &size);
