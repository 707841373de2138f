#include "fakedevice.h"
#include "faketunings.h"
#include "textscale.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqml.h>
#include <QtQuickTest>

// Publishes a fresh test double as `device` to each test document's engine,
// where the program publishes its Device. The documents import the window's
// module by name: its qmldir lies in the resources, at qrc:/VunoConf/. The
// doubles the documents make themselves are types of VunoConf.TestDoubles.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        applyTextScale();
        qmlRegisterType<FakeTunings>("VunoConf.TestDoubles", 1, 0, "FakeTunings");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("device"), new FakeDevice(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(pages, Setup)

#include "tst_pages.moc"
