#pragma once

#include <QObject>
#include <QString>

// SettingsMemory as the documents see it: the offer to put the remembered
// settings back, and the two answers to it.
class AbstractSettingsMemory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool offered READ isOffered NOTIFY offerChanged)
    // The day the offered values were last seen on the device, in the
    // user's locale.
    Q_PROPERTY(QString offerDate READ offerDate NOTIFY offerChanged)

public:
    virtual bool isOffered() const = 0;
    virtual QString offerDate() const = 0;

    // Writes each remembered value the device does not hold, through the
    // same path as a change on the page.
    Q_INVOKABLE virtual void restore() = 0;
    // Keeps the device's values; they become the remembered ones.
    Q_INVOKABLE virtual void dismiss() = 0;

signals:
    void offerChanged();

protected:
    AbstractSettingsMemory() = default;

private:
    Q_DISABLE_COPY(AbstractSettingsMemory)
};
