/*
 * Builds the one shared notice the first time it is asked for.
 */
#include "ui/DisplayChoiceNotice.h"

DisplayChoiceNotice &DisplayChoiceNotice::instance()
{
    static DisplayChoiceNotice notice;
    return notice;
}
