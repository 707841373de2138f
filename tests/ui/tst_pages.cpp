#include "fakedevice.h"
#include "textscale.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Publishes a fresh test double as `device` to each test document's engine,
// where the program publishes its Device. The documents import the window's
// module by name: its qmldir lies in the resources, at qrc:/VunoConf/.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { applyTextScale(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("device"), new FakeDevice(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(pages, Setup)

#include "tst_pages.moc"
