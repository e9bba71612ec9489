/*
 * Builds tag and family icons from numbered resource files, with one helper holding the path
 * pattern and the range check for both sets.
 */
#include "ui/ReferencePictures.h"

#include "core/reference/Family.h"
#include "core/reference/Tags.h"

namespace ReferencePictures {

namespace {
// resources/pictures/<folder>/<name><index>-16.png and -32.png, drawn by
// scripts/make-reference-pictures.sh.
QIcon picture(const QString &folder, const QString &name, int index, int count)
{
    if (index < 0 || index >= count)
        return {};
    // The first arg() call fills %1 and %2 together, the second fills %3: tag 3 gives
    // ":/pictures/tags/tag3-", to which each size adds its ending.
    const QString base = QStringLiteral(":/pictures/%1/%2%3-").arg(folder, name).arg(index);
    QIcon icon;
    icon.addFile(base + QStringLiteral("16.png"), QSize(16, 16));
    icon.addFile(base + QStringLiteral("32.png"), QSize(32, 32));
    return icon;
}
} // namespace

QIcon tagPicture(int index)
{
    return picture(QStringLiteral("tags"), QStringLiteral("tag"), index, Tags::PictureCount);
}

QIcon familyPicture(int index)
{
    return picture(QStringLiteral("family"), QStringLiteral("face"), index, Family::PictureCount);
}

// An icon's position in the list equals its index, so a list position can be stored and passed to
// tagPicture() later.
QList<QIcon> tagPictures()
{
    QList<QIcon> icons;
    for (int i = 0; i < Tags::PictureCount; ++i)
        icons << tagPicture(i);
    return icons;
}

QList<QIcon> familyPictures()
{
    QList<QIcon> icons;
    for (int i = 0; i < Family::PictureCount; ++i)
        icons << familyPicture(i);
    return icons;
}

} // namespace ReferencePictures
