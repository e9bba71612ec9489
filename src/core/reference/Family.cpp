/*
 * Describes the Family table to a PictureListTable, built on the first call of table() and shared
 * by every later caller.
 */
#include "core/reference/Family.h"

namespace Family {

const PictureListTable &table()
{
    static const PictureListTable family(
        {QStringLiteral("Family"), QStringLiteral("FamilyId"), QStringLiteral("FamilyName"),
         QStringLiteral("FamilyIcon"), QStringLiteral("FamilyId"), PictureCount,
         QStringLiteral("نام نمی‌تواند خالی باشد"), QStringLiteral("عضو خانواده")});
    return family;
}

} // namespace Family
