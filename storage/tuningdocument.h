#pragma once

#include "protocol/settingstable.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// A tuning made for a person, under the name they know it by.
struct NamedTuning
{
    QString name;
    // One per row of the settings table; empty where the unit it was taken
    // from does not offer the setting, or the file leaves it out.
    std::array<std::optional<int>, Conf::Count> values{};

    bool operator==(const NamedTuning &other) const
    {
        return name == other.name && values == other.values;
    }
};

// The file a person reads, keeps and mails: JSON with a format version and
// each setting under its table's document name,
//   {"format": 1, "tunings": [{"name": "Anna, evenings",
//                              "settings": {"horizontalSpeed": 60, ...}}]}
// A file is checked whole before any of it is used: one fault and nothing
// of it is taken.
namespace TuningDocument {

inline constexpr int formatVersion = 1;
// Far above any real file (a tuning is a few hundred bytes).
inline constexpr qint64 maxBytes = 1024 * 1024;

// Values left empty are left out of the file.
QByteArray serialise(const QList<NamedTuning> &tunings);

struct Parsed
{
    QList<NamedTuning> tunings;
    // Empty when the file is whole and good; else one translated sentence
    // saying what is wrong, and `tunings` is empty.
    QString error;
};

Parsed parse(const QByteArray &bytes);
// Reads a regular file only (a link the user named is followed to it, but
// never into a FIFO or device), at most `maxBytes`.
Parsed read(const QString &path);

} // namespace TuningDocument
