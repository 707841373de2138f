// The offer to restore remembered settings, on the real page with test
// doubles behind it: shown only when offered, heard by its name, taking the
// focus as the page's messages do, and pressed by pointer, key or a screen
// reader's action.

#include "fakedevice.h"
#include "fakememory.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

enum class Press { Click, Space, Return, AccessibleAction };

} // namespace

Q_DECLARE_METATYPE(Press)

class RestoreOfferTest : public QObject
{
    Q_OBJECT

    FakeDevice device;
    std::unique_ptr<FakeMemory> memory;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;

    QQuickItem *item(const char *name) const
    {
        return window->findChild<QQuickItem *>(QLatin1String(name));
    }

    static bool ringShown(QQuickItem *control)
    {
        auto *ring = control->findChild<QQuickItem *>(QStringLiteral("focusRing"));
        return ring && ring->isVisible();
    }

private slots:
    void init()
    {
        QAccessible::setActive(true);
        device.update(FakeDevice::loadedSample());
        memory = std::make_unique<FakeMemory>();
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->setInitialProperties(
            {{QStringLiteral("device"), QVariant::fromValue(&device)},
             {QStringLiteral("memory"), QVariant::fromValue(memory.get())}});
        engine->load(QUrl(QStringLiteral("qrc:/VunoConf/main.qml")));
        QCOMPARE(engine->rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().constFirst());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(item("speedHSlider") && item("speedHSlider")->hasActiveFocus());
    }

    void cleanup()
    {
        engine.reset();
        memory.reset();
        device.reset();
    }

    void hiddenUntilOffered()
    {
        QVERIFY(!item("restoreOffer")->isVisible());
        memory->offer(QStringLiteral("14/12/2026"));
        QVERIFY(item("restoreOffer")->isVisible());
        QCOMPARE(item("restoreButton")->property("text").toString(),
                 QStringLiteral("Restore the settings from 14/12/2026"));
    }

    // The offer is heard when it shows, as a message is: it takes the focus;
    // once answered, the first setting takes it back.
    void takesTheFocusAndHandsItBack()
    {
        // As when a device loads with values other than the remembered ones.
        device.reset();
        QTRY_VERIFY(!item("speedHSlider")->hasActiveFocus());
        memory->offer(QStringLiteral("14/12/2026"));
        device.update(FakeDevice::loadedSample());
        QTRY_VERIFY(item("restoreButton")->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(memory->calls(), QStringList{"restore()"});
        QVERIFY(!item("restoreOffer")->isVisible());
        QTRY_VERIFY(item("speedHSlider")->hasActiveFocus());
    }

    // Answered, the offer gives the focus back to the setting the user was
    // on before the link went, not to the top of the page; the program put
    // the focus on the offer and back, so both show their ring.
    void answeredOfferGivesTheFocusBack()
    {
        QQuickItem *tremor = item("tremorSlider");
        tremor->forceActiveFocus(Qt::TabFocusReason);
        device.reset();
        QTRY_VERIFY(!tremor->hasActiveFocus());
        memory->offer(QStringLiteral("14/12/2026"));
        device.update(FakeDevice::loadedSample());
        QTRY_VERIFY(item("restoreButton")->hasActiveFocus());
        QVERIFY(ringShown(item("restoreButton")));
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(memory->calls(), QStringList{"restore()"});
        QTRY_VERIFY(tremor->hasActiveFocus());
        QVERIFY(ringShown(tremor));
    }

    void pressed_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Press>("press");
        QTest::addColumn<QString>("call");

        QTest::newRow("restore click") << "restoreButton" << Press::Click << "restore()";
        QTest::newRow("restore space") << "restoreButton" << Press::Space << "restore()";
        QTest::newRow("restore action")
            << "restoreButton" << Press::AccessibleAction << "restore()";
        QTest::newRow("keep click") << "dismissRestoreButton" << Press::Click << "dismiss()";
        QTest::newRow("keep return") << "dismissRestoreButton" << Press::Return << "dismiss()";
        QTest::newRow("keep action")
            << "dismissRestoreButton" << Press::AccessibleAction << "dismiss()";
    }

    // Each way of pressing reaches the memory once; the pointer's target is
    // at least the size a head pointer is expected to hit.
    void pressed()
    {
        QFETCH(QString, button);
        QFETCH(Press, press);
        QFETCH(QString, call);

        memory->offer(QStringLiteral("14/12/2026"));
        QQuickItem *target = window->findChild<QQuickItem *>(button);
        QVERIFY(target);
        QTRY_VERIFY(target->isVisible());
        // A synchronous frame: the row has been laid out by its end.
        window->grabWindow();
        QVERIFY(target->width() >= 24 && target->height() >= 24);
        switch (press) {
        case Press::Click:
            QTest::mouseClick(window, Qt::LeftButton, {},
                              target->mapToScene(target->boundingRect().center()).toPoint());
            break;
        case Press::Space:
        case Press::Return:
            target->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(window, press == Press::Space ? Qt::Key_Space : Qt::Key_Return);
            break;
        case Press::AccessibleAction: {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(target);
            QVERIFY(iface);
            QCOMPARE(iface->role(), QAccessible::Button);
            QVERIFY(iface->state().focusable);
            QVERIFY(iface->actionInterface());
            iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            break;
        }
        }
        QCOMPARE(memory->calls(), QStringList{call});
        QVERIFY(!item("restoreOffer")->isVisible());
    }

    // Both buttons say what they do, and what becomes of the remembered
    // settings, to a screen reader (their tooltips show the same text).
    void offerButtonsSayWhatTheyDo_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("restore") << "restoreButton"
                                 << "Restore the settings from 14/12/2026"
                                 << "Writes the remembered settings to the Vuno X.";
        QTest::newRow("not now") << "dismissRestoreButton"
                                 << "Not now"
                                 << "Keeps the Vuno X's settings as they are. The remembered ones "
                                    "stay under Earlier tunings.";
    }

    void offerButtonsSayWhatTheyDo()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, description);
        memory->offer(QStringLiteral("14/12/2026"));
        QQuickItem *control = item(qPrintable(button));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Description), description);
    }
};

QTEST_MAIN(RestoreOfferTest)
#include "tst_restoreoffer.moc"
