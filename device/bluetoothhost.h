#pragma once

class QBluetoothAddress;

// What the local Bluetooth stack says right now about its adapter and links.
namespace BluetoothHost {

// The Bluetooth daemon holds its name on the system bus.
bool serviceRunning();

// The daemon offers at least one adapter.
bool hasAdapter();

// An adapter is there and switched off.
bool isPoweredOff();

// Whether the system already keeps a link to the device: then the link is
// not ours to end.
bool holdsLink(const QBluetoothAddress &address);

} // namespace BluetoothHost
