#pragma once

#include <QChar>
#include <QString>

// Expected Persian words are written with "Z" standing for the zero-width non-joiner, which is
// invisible in an editor; this puts the real character in.
inline QString withNonJoiners(QString text)
{
    return text.replace(u'Z', QChar(0x200C));
}
