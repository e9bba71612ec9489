#pragma once

class CommandRegistry;

// units, unit-add, account-unit, price-set, prices and worth: the units accounts count in, their
// prices in rials, and what the household owns counted in rials or in a unit.
void registerUnitCommands(CommandRegistry &registry);
