#pragma once

#include <QString>

// Captions and sizes the cheque windows share.
namespace ChequeCaptions {

// A date column wide enough for "1389/06/15" in the program's font, where the 68 pixels of the
// smaller original font would cut it.
inline constexpr int DateColumnWidth = 84;

} // namespace ChequeCaptions
