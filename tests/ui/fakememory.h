#pragma once

#include "device/abstractsettingsmemory.h"

#include <QString>
#include <QStringList>

// Stands in for SettingsMemory in the documents' tests: the offer as the
// page sees it. A press is recorded and ends the offer, as the real one does.
class FakeMemory : public AbstractSettingsMemory
{
    Q_OBJECT

public:
    bool isOffered() const override { return offered; }
    QString offerDate() const override { return date; }
    const QStringList &calls() const { return recorded; }

    void offer(const QString &day)
    {
        offered = true;
        date = day;
        emit offerChanged();
    }

    void restore() override { end(QStringLiteral("restore()")); }
    void dismiss() override { end(QStringLiteral("dismiss()")); }

private:
    void end(const QString &call)
    {
        recorded << call;
        offered = false;
        emit offerChanged();
    }

    bool offered = false;
    QString date;
    QStringList recorded;
};
