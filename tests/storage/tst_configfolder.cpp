/*
 * Checks where the program's configuration folder lies. configHome() is tested as a plain function
 * that gets the variable's value and the home folder as arguments, while forApplication() is
 * tested against the real environment and application names of this process.
 */
#include "storage/configfolder.h"

#include <QTest>

class ConfigFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void configHome_data()
    {
        QTest::addColumn<QString>("xdgConfigHome");
        QTest::addColumn<QString>("expected");

        QTest::newRow("absolute") << "/srv/cfg"
                                  << "/srv/cfg";
        QTest::newRow("absolute, trailing slash") << "/srv/cfg/"
                                                  << "/srv/cfg";
        // A null string stands for a variable that is not set: the folder is then .config under
        // the home folder that configHome() passes in.
        QTest::newRow("unset") << QString() << "/home/w/.config";
        // The base-directory rules: a relative path is ignored.
        QTest::newRow("relative") << "relcfg"
                                  << "/home/w/.config";
        QTest::newRow("dot relative") << "./relcfg"
                                      << "/home/w/.config";
        QTest::newRow("parent relative") << "../cfg"
                                         << "/home/w/.config";
    }

    void configHome()
    {
        QFETCH(QString, xdgConfigHome);
        QFETCH(QString, expected);
        QCOMPARE(ConfigFolder::configHome(xdgConfigHome, QStringLiteral("/home/w")), expected);
    }

    // The process's own folder follows its environment and names.
    void forApplication()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Drav"));
        QCoreApplication::setApplicationName(QStringLiteral("app.id"));
        // The variables and names set here stay set for the rest of the process. The table above
        // does not notice, as it passes both values in.
        qputenv("HOME", "/home/w");
        qputenv("XDG_CONFIG_HOME", "relcfg");
        QCOMPARE(ConfigFolder::forApplication(), QStringLiteral("/home/w/.config/Drav/app.id"));
        // A folder remembered from the first call would fail here.
        qputenv("XDG_CONFIG_HOME", "/srv/cfg");
        QCOMPARE(ConfigFolder::forApplication(), QStringLiteral("/srv/cfg/Drav/app.id"));
    }
};

QTEST_GUILESS_MAIN(ConfigFolderTest)
#include "tst_configfolder.moc"
