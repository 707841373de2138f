/*
 * Lets the documents read each row's text by role name.
 */
#include "abstractnamedtunings.h"

QHash<int, QByteArray> AbstractNamedTunings::roleNames() const
{
    // Replaces Qt's default role names, so "display" is not available.
    return {{NameRole, "name"}};
}
