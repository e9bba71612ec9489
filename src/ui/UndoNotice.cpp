/*
 * Builds the one shared notice on its first use.
 */
#include "ui/UndoNotice.h"

UndoNotice &UndoNotice::instance()
{
    static UndoNotice notice;
    return notice;
}
