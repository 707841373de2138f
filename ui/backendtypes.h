/*
 * Registers backend classes with QML through small structs that stand beside them, so the
 * registration need not be written in the classes themselves. In each struct, QML_FOREIGN names
 * the class that is registered, and QML_UNCREATABLE holds the message shown when a document tries
 * to create one. The structs carry no data or behaviour; the build's type registration reads their
 * macros, which is why the full class headers are included here.
 */
#pragma once

#include "device/abstractdevice.h"
#include "device/abstractearliertunings.h"
#include "device/abstractnamedtunings.h"
#include "device/abstractpageundo.h"
#include "device/abstractsettingsmemory.h"
#include "device/batterystate.h"
#include "device/settingsmodel.h"
#include "storage/pageoptions.h"

#include <QtQml/qqml.h>

// The backend's types under the names the documents use for them. The
// program makes the objects and hands them to the window; the documents
// only read them, and the QML compiler and qmllint check every name used.

struct ForeignAbstractDevice
{
    // The QML macros record class information, which moc collects only from a type marked as a
    // gadget or object. The name is spelled out because plain QML_ELEMENT would register the
    // struct's own name, ForeignAbstractDevice.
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

struct ForeignAbstractSettingsMemory
{
    Q_GADGET
    QML_FOREIGN(AbstractSettingsMemory)
    QML_NAMED_ELEMENT(AbstractSettingsMemory)
    QML_UNCREATABLE("The program hands the memory of settings to the window.")
};

struct ForeignBatteryState
{
    Q_GADGET
    QML_FOREIGN(BatteryState)
    QML_NAMED_ELEMENT(BatteryState)
    QML_UNCREATABLE("The program hands the battery state to the window.")
};

struct ForeignAbstractPageUndo
{
    Q_GADGET
    QML_FOREIGN(AbstractPageUndo)
    QML_NAMED_ELEMENT(AbstractPageUndo)
    QML_UNCREATABLE("The program hands its undo to the window.")
};

struct ForeignAbstractEarlierTunings
{
    Q_GADGET
    QML_FOREIGN(AbstractEarlierTunings)
    QML_NAMED_ELEMENT(AbstractEarlierTunings)
    QML_UNCREATABLE("The program hands the earlier tunings to the window.")
};

struct ForeignPageOptions
{
    Q_GADGET
    QML_FOREIGN(PageOptions)
    QML_NAMED_ELEMENT(PageOptions)
    QML_UNCREATABLE("The program hands its page options to the window.")
};

struct ForeignAbstractNamedTunings
{
    Q_GADGET
    QML_FOREIGN(AbstractNamedTunings)
    QML_NAMED_ELEMENT(AbstractNamedTunings)
    QML_UNCREATABLE("The program hands the named tunings to the window.")
};
