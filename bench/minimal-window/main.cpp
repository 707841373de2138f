#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

// A Qt Quick window and nothing else: what the program's window start is
// measured against.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
