#pragma once

class CashSound;
class Database;
class AppServices;
class ErrorReporter;
struct Preferences;

// What the main window owns and every other window uses: the one database connection, the
// standard actions and settings, the exception handler and the preference values. Each window
// takes it in its constructor; nothing reaches these through globals.
struct AppContext
{
    Database &db;
    AppServices &services;
    ErrorReporter &errorReporter;
    Preferences &preferences;
    // The cash sound of saved payments and receipts; windows under test may run without one.
    CashSound *cashSound = nullptr;
};
