#pragma once

#include <QIcon>
#include <QList>

// The pictures of tags and family members, by the index stored with each row (TagIcon,
// FamilyIcon). Each icon holds a 16-pixel picture for lists and a 32-pixel one for the
// editors' picture lists. An index outside the list gives an empty icon.
namespace ReferencePictures {
QIcon tagPicture(int index);
QIcon familyPicture(int index);
QList<QIcon> tagPictures();
QList<QIcon> familyPictures();
} // namespace ReferencePictures
