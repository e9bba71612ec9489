#pragma once

class CommandRegistry;

// search: every transaction that meets the criteria given, as the search window finds them.
void registerSearchCommands(CommandRegistry &registry);
