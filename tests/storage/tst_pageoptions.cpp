#include "storage/pageoptions.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The page's display options as a later start finds them.
class PageOptionsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString fresh(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

private slots:
    // Numbers are shown until the user switches them off; what the user
    // chose is what the next start shows, in a folder made for it if need be.
    void choiceKeptForTheNextStart_data()
    {
        QTest::addColumn<QList<bool>>("choices");
        QTest::addColumn<bool>("nextStart");
        QTest::newRow("never switched") << QList<bool>{} << true;
        QTest::newRow("switched off") << QList<bool>{false} << false;
        QTest::newRow("off, then on again") << QList<bool>{false, true} << true;
    }

    void choiceKeptForTheNextStart()
    {
        QFETCH(QList<bool>, choices);
        QFETCH(bool, nextStart);
        const QString path = dir.filePath(QStringLiteral("%1/Drav/app/page.conf")
                                              .arg(QString::fromLatin1(QTest::currentDataTag())));
        {
            PageOptions options(path);
            QVERIFY(options.showNumbers());
            QSignalSpy changed(&options, &PageOptions::showNumbersChanged);
            for (const bool shown : choices)
                options.setShowNumbers(shown);
            QCOMPARE(changed.size(), choices.size());
        }
        QCOMPARE(PageOptions(path).showNumbers(), nextStart);
        // On the disk, not only in this process's cache of settings files.
        QFile written(path);
        QCOMPARE(written.open(QIODevice::ReadOnly), !choices.isEmpty());
        if (!choices.isEmpty())
            QVERIFY(
                written.readAll().contains(nextStart ? "showNumbers=true" : "showNumbers=false"));
    }

    // The same choice again changes nothing and is not announced.
    void sameChoiceIsNoChange()
    {
        PageOptions options(fresh("same.conf"));
        QSignalSpy changed(&options, &PageOptions::showNumbersChanged);
        options.setShowNumbers(true);
        QCOMPARE(changed.size(), 0);
        QVERIFY(!QFile::exists(fresh("same.conf")));
    }

    // A file that is not what the program writes gives the default.
    void unreadableFileGivesTheDefault_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe[[[=\n", 8);
        QTest::newRow("no such key") << QByteArray("[General]\nother=false\n");
        QTest::newRow("empty") << QByteArray();
    }

    void unreadableFileGivesTheDefault()
    {
        QFETCH(QByteArray, content);
        const QString path =
            fresh("unreadable-") + QString::fromLatin1(QTest::currentDataTag()) + ".conf";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QVERIFY(PageOptions(path).showNumbers());
    }

    // A place it cannot write to (the folder is a file): the window still
    // follows the choice, and the log says it is not kept.
    void unwritablePlaceIsLogged()
    {
        const QString notAFolder = fresh("plain-file");
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString path = notAFolder + QStringLiteral("/page.conf");
        PageOptions options(path);
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("page options cannot be kept in ") + path));
        options.setShowNumbers(false);
        QVERIFY(!options.showNumbers());
    }
};

QTEST_GUILESS_MAIN(PageOptionsTest)
#include "tst_pageoptions.moc"
