/*
 * Replaces the stored Hafez poems with those parsed from one text file and prints their number.
 * The file is read and checked before the database is opened for writing, so a parse problem ends
 * the command with the stored poems untouched. Problems go to standard error; standard output
 * carries only the count.
 */
#include "cli/HafezCommands.h"

#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/hafez/HafezImport.h"
#include "db/DbError.h"

namespace {

int importHafez(const QStringList &arguments, CliIo &io)
{
    if (arguments.size() != 1) {
        io.err() << CliText::usage(QStringLiteral("import-hafez FILE")) << '\n';
        return CommandRegistry::UsageError;
    }
    const HafezImport::Parsed parsed = HafezImport::readFile(arguments.first());
    if (!parsed.ok()) {
        io.err() << parsed.problem << '\n';
        return CommandRegistry::InvalidInput;
    }
    CliDatabase database;
    if (!database.open(CliDatabase::Access::Write, io))
        return CommandRegistry::InvalidInput;
    try {
        // The count is printed after replaceAll returns, so a DbError thrown there leaves standard
        // output empty.
        HafezImport::replaceAll(database.db(), parsed.poems);
        io.out() << parsed.poems.size() << '\n';
        return CommandRegistry::Success;
    } catch (const DbError &error) {
        io.err() << QStringLiteral("بروز خطا!! با راهبر سیستم تماس بگیرید.") << '\n'
                 << error.message() << '\n';
    }
    // Reached only from the DbError handler.
    return CommandRegistry::InvalidInput;
}

} // namespace

void registerHafezCommands(CommandRegistry &registry)
{
    registry.add(
        {QStringLiteral("import-hafez"), QStringLiteral("FILE"),
         QStringLiteral("replace the Hafez verses with a Divan text (UTF-8, a line \"### N\" before each "
                        "poem, one hemistich per line) and print how many poems were read"),
         importHafez});
}
