#pragma once

class CommandRegistry;

// import-hafez FILE: replaces the Hafez verses with a Divan text in the importer's format and
// prints how many poems were read; a file in another form is refused and nothing changes.
void registerHafezCommands(CommandRegistry &registry);
