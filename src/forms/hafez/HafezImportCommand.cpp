#include "forms/hafez/HafezImportCommand.h"

#include "core/hafez/HafezImport.h"
#include "db/DbError.h"
#include "ui/AppContext.h"
#include "ui/ErrorReporter.h"
#include "ui/FileDialog.h"
#include "ui/MessageDlgRtl.h"

#include <QDir>

bool HafezImportCommand::chooseAndImport(AppContext &context, QWidget *parent)
{
    const QString path = FileDialog::openFileName(parent, QStringLiteral("بارگذاری دیوان حافظ"),
                                                  QDir::homePath(), QStringLiteral("Text File (*.txt)"));
    return !path.isEmpty() && importFrom(context, path);
}

bool HafezImportCommand::importFrom(AppContext &context, const QString &path)
{
    const HafezImport::Parsed parsed = HafezImport::readFile(path);
    if (!parsed.ok()) {
        MessageDlgRtl(parsed.problem, MsgKind::Error, MsgButton::Ok);
        return false;
    }
    try {
        HafezImport::replaceAll(context.db, parsed.poems);
    } catch (const DbError &) {
        context.errorReporter.reportError();
        return false;
    }
    MessageDlgRtl(HafezImport::doneMessage(parsed.poems.size()), MsgKind::Information, MsgButton::Ok);
    return true;
}
