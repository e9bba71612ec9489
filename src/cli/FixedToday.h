#pragma once

class CliIo;

// KVR_TODAY=YYYY-MM-DD: the Gregorian date the machine is taken to have, so that a script can
// check answers that depend on "today" and a user catching up can enter a past day as that day.
namespace FixedToday {

inline constexpr char Variable[] = "KVR_TODAY";

// Fixes the engine's clock to the variable's date when it is set and not empty. False, with a Persian message
// on standard error, when it is set to anything but a Gregorian date that has a Solar Hijri one.
bool apply(CliIo &io);

} // namespace FixedToday
