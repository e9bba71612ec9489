/*
 * Returns one fixed Persian title as a QString over literal data.
 */
#include "ui/ProductTitle.h"

using namespace Qt::StringLiterals;

QString productTitle()
{
    return u"کنترل و مدیریت پول Kelvaro"_s;
}
