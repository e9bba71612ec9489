#pragma once

#include "ui/skins/SkinLook.h"

#include <QString>
#include <QStringList>

// The skins of the program, in the order of the settings window's list: twelve looks of its
// own over the Fusion style, then a thirteenth choice that follows the desktop's light or dark
// scheme. The stored setting Theme is a place in this list. Applying a skin changes the whole
// application at once: every open window takes the new palette and style sheet.
namespace SkinCatalogue {

inline constexpr int SkinCount = 12;
// "Kelvaro - پیشنهادی", the skin of a first start.
inline constexpr int DefaultIndex = 11;
// "پیروی از سیستم": the light or the dark look, as the desktop is.
inline constexpr int FollowSystemIndex = 12;
inline constexpr int ChoiceCount = 13;

// The names of the list, in order.
QStringList names();

// The look that a choice stands for; the follow-system choice gives the look it follows now.
// index must be in 0 … ChoiceCount − 1.
SkinLook look(int index);

// The preview picture of a choice (a resource path); the follow-system choice shows the preview
// of the look it follows now.
QString previewPath(int index);

// Makes the choice the look of the whole application; an index outside the list is ignored and
// gives false.
bool apply(int index);

// The choice in force since the last apply(), -1 before the first.
int appliedIndex();

// The stored Theme, or the default when it is missing, not a number or outside the list.
int storedIndex();

// Applies the stored choice: at start-up, right after the database is open.
void applyStored();

} // namespace SkinCatalogue
