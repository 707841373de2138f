#pragma once

#include "protocol/settingstable.h"

#include <QAbstractListModel>

#include <functional>

// The settings table as the documents see it: one row per setting in the
// page's order, with the table's columns, the texts translated, and the
// setting's current value. Reads and writes go through whoever holds the
// values (Device, or a test double), so a write from the page takes the same
// path as any other.
class SettingsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        KindRole,
        MinimumRole,
        MaximumRole,
        StepRole,
        OptionalRole,
        LabelRole,
        ExplanationRole,
        CaptionsRole,
        DisabledNoteRole,
        StepTipsRole,
        EnabledByRole,
        ValueRole,
        AvailableRole,
        EnabledRole,
        PageNameRole,
        GapAfterRole,
    };
    Q_ENUM(Role)

    using Read = std::function<int(Conf::Index)>;
    using Write = std::function<void(Conf::Index, int)>;

    SettingsModel(Read read, Write write, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Only the value is written, and only within the row's range.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // The setting at `index` in the table has a new value: its row, and the
    // rows it enables, change.
    void announce(Conf::Index index);

    // The table index shown in `row` of the model.
    static Conf::Index settingAt(int row);
    // The model's row of the setting at `setting` in the table.
    QModelIndex indexOf(Conf::Index setting) const;

private:
    Read read;
    Write write;
};
