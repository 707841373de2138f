#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Stands in for SettingsMemory in the documents' tests: the offer as the
// page sees it. A press is recorded and ends the offer, as the real one does.
class FakeMemory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool offered READ isOffered NOTIFY offerChanged)
    Q_PROPERTY(QString offerDate READ offerDate NOTIFY offerChanged)

public:
    bool isOffered() const { return offered; }
    QString offerDate() const { return date; }
    const QStringList &calls() const { return recorded; }

    void offer(const QString &day)
    {
        offered = true;
        date = day;
        emit offerChanged();
    }

    Q_INVOKABLE void restore() { end(QStringLiteral("restore()")); }
    Q_INVOKABLE void dismiss() { end(QStringLiteral("dismiss()")); }

signals:
    void offerChanged();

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
