/*
 * Turns raw characteristic bytes into values fit to show, with nullopt for anything malformed.
 */
#include "batteryreadings.h"

#include <QStringDecoder>

#include <algorithm>

namespace {
// Longer than any revision a page has room for: such a text is not one.
constexpr qsizetype longestRevision = 40;
} // namespace

std::optional<int> BatteryReadings::level(const QByteArray &value)
{
    if (value.size() != 1)
        return std::nullopt;
    // The cast matters where char is signed: byte 0xC8 would become -56 and pass the check below,
    // but as 200 it is refused.
    const int percent = static_cast<unsigned char>(value.at(0));
    if (percent > 100)
        return std::nullopt;
    return percent;
}

std::optional<QString> BatteryReadings::firmwareRevision(const QByteArray &value)
{
    QByteArray bytes = value;
    // Only trailing NULs go; one inside the text stays and fails the isPrint test.
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError() || text.trimmed().isEmpty() || text.size() > longestRevision)
        return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); }))
        return std::nullopt;
    return text.trimmed();
}
