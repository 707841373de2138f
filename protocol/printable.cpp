/*
 * Escapes a byte string in one pass, without state.
 */
#include "protocol/printable.h"

namespace Printable {

QByteArray escaped(const QByteArray &bytes)
{
    static const char hex[] = "0123456789abcdef";
    QByteArray out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // Unsigned, so that a byte such as 0xff shifts to index 15, not to a negative one.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            out.append(c);
        } else {
            out.append("\\x");
            out.append(hex[byte >> 4]);
            out.append(hex[byte & 0xf]);
        }
    }
    return out;
}

} // namespace Printable
