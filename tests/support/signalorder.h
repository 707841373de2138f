#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QStringList>

// Records the names of watched signals in the order they are emitted.
class SignalOrder : public QObject
{
    Q_OBJECT

public:
    // Watches every argument-less signal of `source` whose name is listed.
    void watch(QObject *source, const QStringList &names)
    {
        const QMetaObject *mo = source->metaObject();
        for (int i = 0; i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() == QMetaMethod::Signal && m.parameterCount() == 0 &&
                names.contains(QString::fromLatin1(m.name())))
                connect(source, m, this,
                        metaObject()->method(metaObject()->indexOfSlot("record()")));
        }
    }

    QStringList names;

public slots:
    void record()
    {
        names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
    }
};
