/*
 * Static helpers that read and write a Device's flags, finder, link and exchange directly, so a
 * test can set up one state and look at the outcome. Settings are named by numeric id, which
 * indexOf() turns into a table index before ExchangeProbe does the work.
 */
#pragma once

#include "device/device.h"
#include "exchangeprobe.h"

// Reaches Device's internal state for unit tests that exercise one rule
// without a device link.
struct DeviceProbe
{
    struct Flags
    {
        bool connecting, scanning, connected, loadDone;
    };

    static void setFlags(Device &d, Flags f)
    {
        // All four flags are overwritten: with aggregate initialisation, a Flags of {true} sets
        // connecting and clears the other three.
        d.connecting = f.connecting;
        d.scanning = f.scanning;
        d.connected = f.connected;
        d.loadDone = f.loadDone;
    }
    static void setShowSpinner(Device &d, bool on) { d.showSpinner = on; }
    static void setClearing(Device &d, bool on) { d.clearing = on; }
    static void setFoundCount(Device &d, int n)
    {
        // Clearing first makes n the total, not an addition. Addresses start at 1 because
        // QBluetoothAddress(0) is the null address; n = 3 gives 1, 2 and 3.
        d.finder.seen.clear();
        for (int i = 0; i < n; ++i)
            d.finder.seen.add(QBluetoothDeviceInfo(QBluetoothAddress(quint64(i + 1)), "Vuno X", 0),
                              false);
    }
    static int foundCount(const Device &d) { return int(d.finder.sightings().units().size()); }
    static QString currentDeviceAddress(const Device &d) { return d.currentDevice.getAddress(); }
    static QLowEnergyController *controller(const Device &d) { return d.link.controller(); }
    static void updateSpinner(Device &d) { d.updateSpinner(); }

    static SettingsExchange &exchange(Device &d) { return d.exchange; }

    static ConfSetting &setting(Device &d, int id)
    {
        return ExchangeProbe::setting(d.exchange, indexOf(id));
    }
    static void gotValueFor(Device &d, int id, int value)
    {
        ExchangeProbe::storeDeviceValue(d.exchange, indexOf(id), value);
    }

private:
    static Conf::Index indexOf(int id)
    {
        for (const Conf::Row &row : Conf::table) {
            if (row.id == id)
                return row.index;
        }
        // qFatal() does not return, so an unknown id ends the process and no index is needed here.
        qFatal("no setting with id %d", id);
    }
};
