#pragma once

#include "bus/dbustypes.h"
#include "bus/methodcall.h"

#include <QObject>
#include <functional>

class ObjectTree;

// One object on the bus: its interfaces with their properties and methods.
// Subclasses declare what they offer; ObjectTree routes calls and announces changes.
class ExportedObject : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const MethodCall &)>;
    using PropertyWriter = std::function<void(const QVariant &, const MethodCall &)>;

    explicit ExportedObject(const QString &path, QObject *parent = nullptr);
    ~ExportedObject() override;

    QString path() const { return m_path; }
    const InterfaceMap &interfaces() const { return m_interfaces; }
    QVariant property(const QString &interface, const QString &name) const;
    // Changing a property of an exported object emits PropertiesChanged.
    void setProperty(const QString &interface, const QString &name, const QVariant &value);

    // Returns false when no method of that name and signature exists here.
    bool invoke(const QString &interface, const QString &member, const QString &signature,
                const MethodCall &call) const;
    bool writeProperty(const QString &interface, const QString &name, const QVariant &value,
                       const MethodCall &call) const;
    QString introspectionXml() const;

    void attach(ObjectTree *tree) { m_tree = tree; }
    ObjectTree *tree() const { return m_tree; }

protected:
    void addInterface(const QString &interface, const QVariantMap &properties = {});
    void addMethod(const QString &interface, const QString &member, const QString &inSignature,
                   const QString &outSignature, Handler handler);
    void addPropertyWriter(const QString &interface, const QString &name, PropertyWriter writer);
    // Notifications must reach clients one by one instead of being merged.
    void setPropertyAndFlush(const QString &interface, const QString &name, const QVariant &value);

private:
    struct Method
    {
        QString interface;
        QString member;
        QString inSignature;
        QString outSignature;
        Handler handler;
    };

    void storeProperty(const QString &interface, const QString &name, const QVariant &value,
                       bool flush);

    QString m_path;
    InterfaceMap m_interfaces;
    QList<Method> m_methods;
    QMap<QString, PropertyWriter> m_writers;
    ObjectTree *m_tree = nullptr;
};
