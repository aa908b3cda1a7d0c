#pragma once

// qcustomplot.h, read with the project's definitions: two of its templates use Qt's foreach,
// which the project turns off (QT_NO_FOREACH); a range for does the same there.
#define foreach(variable, container) for (variable : container)
#include <qcustomplot.h>
#undef foreach
