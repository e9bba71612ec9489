/*
 * Binds PictureListTable to the Tags table in one shared object, built on first use; TagId names
 * both key and referring column.
 */
#include "core/reference/Tags.h"

namespace Tags {

const PictureListTable &table()
{
    static const PictureListTable tags(
        {QStringLiteral("Tags"), QStringLiteral("TagId"), QStringLiteral("TagTitle"),
         QStringLiteral("TagIcon"), QStringLiteral("TagId"), PictureCount,
         QStringLiteral("عنوان برچسب حتما باید وارد شده باشد"), QStringLiteral("برچسب")});
    return tags;
}

} // namespace Tags
