#include "app/windowexit.h"

#include <QProcess>
#include <QTest>

// Starts the real executable. The system bus points at nothing, so no
// Bluetooth stack is reachable.
class StartupTest : public QObject
{
    Q_OBJECT

private:
    static QProcess *start(const QStringList &arguments, QObject *parent)
    {
        auto *p = new QProcess(parent);
        p->start(QStringLiteral(VUNO_CONF_PATH), arguments);
        return p;
    }

private slots:
    void windowOpensWithoutBluetoothStack()
    {
        QProcess *app = start({}, this);
        QVERIFY(app->waitForStarted(5000));
        // A main document that failed to load would end the loop with -1 at once.
        QVERIFY(!app->waitForFinished(2500));

        app->terminate();
        QVERIFY(app->waitForFinished(5000));
        const QString out = QString::fromUtf8(app->readAllStandardOutput());
        const QString err = QString::fromUtf8(app->readAllStandardError());
        QVERIFY2(out.contains("scan error1\n"), qPrintable(out));
        const int constructed = err.indexOf("constructor\n");
        QVERIFY2(constructed >= 0, qPrintable(err));
        QVERIFY2(err.indexOf("start search\n", constructed) > constructed, qPrintable(err));
        QVERIFY2(!err.contains("qrc:/VunoConf/main.qml"), qPrintable(err)); // no document errors
    }

    // Without a display Qt would abort; the program says why in one line.
    void noDisplayEndsWithOneLine_data()
    {
        QTest::addColumn<QString>("display");
        QTest::newRow("none set") << QString();
        QTest::newRow("unreachable") << QStringLiteral(":97");
    }
    void noDisplayEndsWithOneLine()
    {
        QFETCH(QString, display);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(VUNO_CONF_PATH), {});
        QVERIFY(app.waitForFinished(10000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), static_cast<int>(WindowExit::NoDisplay));
        const QByteArray err = app.readAllStandardError();
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(err.startsWith("vuno-conf: no display"), err.constData());
        QCOMPARE(app.readAllStandardOutput(), QByteArray());
    }

    // Refused command lines end before Bluetooth: a stack that cannot be
    // reached would otherwise end the reset with 2.
    void refusedCommandLinesEndWithOne_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::newRow("two words") << QStringList{"v", "extra"} << "too many arguments";
        // An option the GUI framework would take as its own is refused too,
        // never read as the reset's word.
        QTest::newRow("framework option") << QStringList{"-reverse"} << "unknown option -reverse";
    }

    void refusedCommandLinesEndWithOne()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        QProcess *app = start(arguments, this);
        QVERIFY(app->waitForFinished(5000));
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        QCOMPARE(app->exitCode(), 1);
        QCOMPARE(app->readAllStandardOutput(), QByteArray());
        const QString err = QString::fromUtf8(app->readAllStandardError());
        QVERIFY2(err.startsWith("vuno-conf: " + reason + "\nUsage: vuno-conf "), qPrintable(err));
    }

    // A plain word is the reset, which needs the stack that is not there.
    void wordSelectsConsoleReset()
    {
        QProcess *app = start({"reset"}, this);
        QVERIFY(app->waitForFinished(10000));
        QCOMPARE(app->exitCode(), 2); // discovery cannot start without a stack
        QCOMPARE(app->readAllStandardError(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
