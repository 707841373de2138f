#include "fakedevice.h"
#include "fakeearlier.h"
#include "faketunings.h"
#include "fakeundo.h"
#include "testbattery.h"
#include "testoptions.h"
#include "textscale.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqml.h>
#include <QtQuickTest>

// Publishes a fresh test double as `device` to each test document's engine,
// where the program publishes its Device. The documents import the window's
// module by name: its qmldir lies in the resources, at qrc:/VunoConf/. The
// other doubles are types a test document makes itself, from
// VunoConf.TestDoubles: the page's properties take only the backend's types.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        applyTextScale();
        qmlRegisterType<FakeUndo>("VunoConf.TestDoubles", 1, 0, "FakeUndo");
        qmlRegisterType<FakeEarlier>("VunoConf.TestDoubles", 1, 0, "FakeEarlier");
        qmlRegisterType<TestBattery>("VunoConf.TestDoubles", 1, 0, "TestBattery");
        qmlRegisterType<TestOptions>("VunoConf.TestDoubles", 1, 0, "TestOptions");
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
