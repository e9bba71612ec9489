#pragma once

#include "core/reference/PictureListTable.h"

// The tags a transaction may carry (Transactions.TagId), each with one of five coloured
// pictures: black, blue, green, red, yellow.
namespace Tags {
inline constexpr int PictureCount = 5;
const PictureListTable &table();
} // namespace Tags
