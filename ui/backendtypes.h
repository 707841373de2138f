#pragma once

#include "device/abstractdevice.h"
#include "device/abstractnamedtunings.h"
#include "device/settingsmodel.h"

#include <QtQml/qqml.h>

// The backend's types under the names the documents use for them. The
// program makes the objects and hands them to the window; the documents
// only read them, and the QML compiler and qmllint check every name used.

struct ForeignAbstractDevice
{
    Q_GADGET
    QML_FOREIGN(AbstractDevice)
    QML_NAMED_ELEMENT(AbstractDevice)
    QML_UNCREATABLE("The program hands the device to the window.")
};

struct ForeignSettingsModel
{
    Q_GADGET
    QML_FOREIGN(SettingsModel)
    QML_NAMED_ELEMENT(SettingsModel)
    QML_UNCREATABLE("The device publishes its settings list.")
};

struct ForeignAbstractNamedTunings
{
    Q_GADGET
    QML_FOREIGN(AbstractNamedTunings)
    QML_NAMED_ELEMENT(AbstractNamedTunings)
    QML_UNCREATABLE("The program hands the named tunings to the window.")
};
