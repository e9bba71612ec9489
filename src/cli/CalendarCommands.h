#pragma once

class CommandRegistry;

// date, words and date-words: the calendar conversions and the Persian words, for scripts and for
// checking the engine's answers by hand.
void registerCalendarCommands(CommandRegistry &registry);
