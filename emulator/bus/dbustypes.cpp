/*
 * Registers the nested dictionary types with QtDBus, which cannot marshal them otherwise.
 */
#include "dbustypes.h"

#include <QDBusMetaType>

void registerDBusTypes()
{
    qDBusRegisterMetaType<InterfaceMap>();
    qDBusRegisterMetaType<ManagedObjects>();
}
