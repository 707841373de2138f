/*
 * Shows the settings table as a flat list model: a row number goes through the page order to a
 * table index, and the table entry there supplies the fixed columns. Current values are not kept
 * here; a request that needs one calls the read function given at construction, and an accepted
 * edit calls the write function. Writing emits no change signal by itself, so views learn of a new
 * value when announce is called for that setting.
 */
#include "device/settingsmodel.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString translated(const char *sourceText)
{
    return sourceText ? QCoreApplication::translate(Conf::textContext, sourceText) : QString();
}

QStringList translated(const Conf::Captions &captions)
{
    QStringList texts;
    // Null entries are skipped, so the list can be shorter than the captions: a text, a null and
    // another text give two strings.
    for (const char *caption : captions) {
        if (caption)
            texts.append(translated(caption));
    }
    return texts;
}

QString kindName(Conf::Kind kind)
{
    switch (kind) {
    case Conf::Kind::Slider:
        return QStringLiteral("slider");
    case Conf::Kind::SteppedSlider:
        return QStringLiteral("steppedSlider");
    case Conf::Kind::Switch:
        return QStringLiteral("switch");
    case Conf::Kind::SideSwitch:
        return QStringLiteral("sideSwitch");
    }
    // Reached when the kind is none of the four above. Leaving out a default case lets a
    // compiler's switch warning point at a kind added later.
    return {};
}

} // namespace

SettingsModel::SettingsModel(Read read, Write write, QObject *parent)
    : QAbstractListModel(parent), read(std::move(read)), write(std::move(write))
{
}

Conf::Index SettingsModel::settingAt(int row)
{
    // The row is not checked here: it must be from 0 to Conf::Count - 1, which data and setData
    // ensure with checkIndex beforehand.
    return Conf::pageOrder[size_t(row)];
}

int SettingsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Conf::Count;
}

QVariant SettingsModel::data(const QModelIndex &index, int role) const
{
    // This also turns away an index that belongs to another model.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Conf::Row &row = Conf::table[settingAt(index.row())];
    switch (role) {
    case KeyRole:
        return QString::fromLatin1(row.documentName);
    case KindRole:
        return kindName(row.kind);
    case MinimumRole:
        return row.minimum;
    case MaximumRole:
        return row.maximum;
    case StepRole:
        return row.step;
    case OptionalRole:
        return row.optional;
    case Qt::DisplayRole:
    case LabelRole:
        return translated(row.texts.label);
    case ExplanationRole:
        return translated(row.texts.explanation);
    case CaptionsRole:
        return translated(row.texts.captions);
    case DisabledNoteRole:
        return translated(row.texts.disabledNote);
    case StepTipsRole:
        return translated(row.texts.stepTips);
    case EnabledByRole:
        // Conf::Count marks a setting that depends on no other, so it is tested before enabledBy
        // is used to look up a table entry.
        return row.enabledBy == Conf::Count
                   ? QString()
                   : QString::fromLatin1(Conf::table[row.enabledBy].documentName);
    case ValueRole:
        return read(row.index);
    case AvailableRole: {
        const int value = read(row.index);
        // A value outside the row's range means not available: with a range of 0 to 10, a read of
        // -1 gives false.
        return value >= row.minimum && value <= row.maximum;
    }
    case EnabledRole:
        // The controlling setting is read afresh, and any value but 0 enables the row, a negative
        // one included.
        return row.enabledBy == Conf::Count || read(row.enabledBy) != 0;
    case PageNameRole:
        return QString::fromLatin1(row.pageName);
    case GapAfterRole:
        return row.gapAfter;
    default:
        return {};
    }
}

bool SettingsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != ValueRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    const Conf::Row &row = Conf::table[settingAt(index.row())];
    // Numbers out of range are refused, not clamped: with a range of 0 to 10, an 11 returns false
    // and nothing is written.
    if (!isNumber || number < row.minimum || number > row.maximum)
        return false;
    write(row.index, number);
    return true;
}

QHash<int, QByteArray> SettingsModel::roleNames() const
{
    // These replace the base class's default names, so Qt::DisplayRole has no name here and
    // documents get the same text as label.
    return {
        {KeyRole, "key"},           {KindRole, "kind"},
        {MinimumRole, "minimum"},   {MaximumRole, "maximum"},
        {StepRole, "step"},         {OptionalRole, "optional"},
        {LabelRole, "label"},       {ExplanationRole, "explanation"},
        {CaptionsRole, "captions"}, {DisabledNoteRole, "disabledNote"},
        {StepTipsRole, "stepTips"}, {EnabledByRole, "enabledBy"},
        {ValueRole, "value"},       {AvailableRole, "available"},
        {EnabledRole, "enabled"},   {PageNameRole, "pageName"},
        {GapAfterRole, "gapAfter"},
    };
}

QModelIndex SettingsModel::indexOf(Conf::Index setting) const
{
    // This is the inverse of settingAt only while the table's pagePosition and Conf::pageOrder
    // describe the same order.
    return index(Conf::table[setting].pagePosition);
}

void SettingsModel::announce(Conf::Index index)
{
    const QModelIndex changed = indexOf(index);
    emit dataChanged(changed, changed, {ValueRole, AvailableRole});
    // One setting may enable several rows, so the whole table is searched. One level is enough,
    // since EnabledRole looks only at the direct controlling setting.
    for (const Conf::Row &row : Conf::table) {
        if (row.enabledBy == index) {
            const QModelIndex enabled = indexOf(row.index);
            emit dataChanged(enabled, enabled, {EnabledRole});
        }
    }
}
