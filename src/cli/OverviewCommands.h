#pragma once

class CommandRegistry;

// overview: where the household's money stands, for scripts and for checking the overview panel.
void registerOverviewCommands(CommandRegistry &registry);
