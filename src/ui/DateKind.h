#pragma once

// The calendar in which a date control shows and reads its date text.
enum DateKind
{
    dkGregorian,
    dkSolar,
};
