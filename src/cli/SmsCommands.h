#pragma once

class CommandRegistry;

// import-sms: bank text messages of one account read from a file into transactions.
void registerSmsCommands(CommandRegistry &registry);
