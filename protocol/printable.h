#pragma once

#include <QByteArray>

// Bytes from the device made safe for a log line or a terminal: printable
// ASCII stays as it is, every other byte (control characters such as ESC,
// NUL, bytes above 127) and the backslash itself become \xNN, so that no
// sequence from the device can act on the terminal and each byte can be read
// back unambiguously.
namespace Printable {

QByteArray escaped(const QByteArray &bytes);

} // namespace Printable
