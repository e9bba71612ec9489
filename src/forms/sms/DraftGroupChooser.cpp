/*
 * Serves one group button for a list of drafts: the first function builds it, and the second is
 * called again whenever the current draft changes and rewrites all it shows from that draft.
 */
#include "forms/sms/DraftGroupChooser.h"

#include "core/reference/Groups.h"
#include "ui/GroupChooser.h"

#include <QToolButton>

namespace {
const QString NoGroupCaption = QStringLiteral("بدون گروه");
} // namespace

GroupChooser *draftGroupChooser(AppContext &context, const QString &clearName, QWidget *parent)
{
    auto *chooser = new GroupChooser(context, QStringLiteral("btnGroup"), clearName, parent);
    chooser->setNoneCaption(NoGroupCaption);
    chooser->setMovesFocusOn(false);
    if (chooser->clearButton())
        chooser->clearButton()->setToolTip(NoGroupCaption);
    return chooser;
}

void showDraftGroup(GroupChooser *chooser, const SmsImport::Choice *choice, const QString &hint)
{
    chooser->setEnabled(choice != nullptr);
    // Set on every call, so that a hint shown for one draft does not stay on the button for the
    // next.
    chooser->setNoneCaption(hint.isEmpty() ? NoGroupCaption : hint);
    if (!choice) {
        chooser->clear();
        return;
    }
    chooser->setGroupType(choice->draft.kind == TransactionType::Receipt ? Groups::IncomeType
                                                                         : Groups::ExpenseType);
    chooser->setGroup(choice->groupCode);
}
