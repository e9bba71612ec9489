#pragma once

class CommandRegistry;

// accounts: every account with its balance, for scripts that watch a household's money.
void registerAccountCommands(CommandRegistry &registry);
