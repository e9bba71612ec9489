#pragma once

#include "core/reference/PictureListTable.h"

// The family members a transaction may be for (Transactions.FamilyId), each with one of six
// face pictures.
namespace Family {
inline constexpr int PictureCount = 6;
const PictureListTable &table();
} // namespace Family
