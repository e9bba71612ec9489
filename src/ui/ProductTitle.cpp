#include "ui/ProductTitle.h"

using namespace Qt::StringLiterals;

QString productTitle()
{
    return u"كنترل و مديريت پول Kelvaro"_s;
}
