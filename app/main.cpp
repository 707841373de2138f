#include "app/bundledicon.h"
#include "app/displayguard.h"
#include "app/sessioninstance.h"
#include "app/signalrelay.h"
#include "app/translation.h"
#include "app/windowexit.h"
#include "console/commandline.h"
#include "console/infooptions.h"
#include "console/resettool.h"
#include "console/tuningtool.h"
#include "device/device.h"
#include "device/earliertunings.h"
#include "device/namedtunings.h"
#include "device/pageundo.h"
#include "device/settingsmemory.h"
#include "storage/pageoptions.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QTranslator>
#include <QUrl>
#include <QVariant>

#include <memory>

#ifdef Q_OS_WIN
#include <cstdio>
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// The executable is a GUI-subsystem program: in console mode it borrows the
// parent's console, or opens one, so the log and exit status can be seen.
void attachConsole()
{
    if (AttachConsole(ATTACH_PARENT_PROCESS) || AllocConsole()) {
        freopen("CONOUT$", "w", stdout);
        freopen("CONOUT$", "w", stderr);
        freopen("CONIN$", "r", stdin);
    }
}
#endif

int runConsole(int argc, char **argv)
{
#ifdef Q_OS_WIN
    attachConsole();
#endif
    if (const std::optional<int> code = answerInfoOption(argc, argv))
        return *code;
    QCoreApplication app(argc, argv);
    if (commandLineAction(argc, argv) == CommandLineAction::Tuning) {
        TuningTool tool(*parseTuningCommand(argc, argv).command);
        if (const int code = tool.start())
            return code;
        return app.exec();
    }
    ResetTool tool;
    if (const int code = tool.start(argc, argv))
        return code;
    return app.exec();
}

// The desktop ties a window to its menu entry by the entry's id: the X11
// class comes from the application name and the Wayland app id from the
// desktop file name, so both are the id. People still see "Vuno X".
void identifyAsApplication(QGuiApplication &app)
{
    app.setOrganizationName(QStringLiteral("Drav"));
    app.setApplicationName(QStringLiteral(VUNO_APP_ID));
    app.setApplicationDisplayName(QStringLiteral("Vuno X"));
    QGuiApplication::setDesktopFileName(QStringLiteral(VUNO_APP_ID));
    // The installed theme's icon where there is one; the copy built in
    // otherwise (a program run from its build tree).
    const QIcon bundled = bundledIcon(QStringLiteral(":/icons"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(VUNO_APP_ID), bundled));
}

// Built in a function of its own so that the guard ends with the
// construction and sees nothing of the window's own start.
std::unique_ptr<QGuiApplication> openDisplay(int &argc, char **argv)
{
    const DisplayGuard guard;
    return std::make_unique<QGuiApplication>(argc, argv);
}

int runWindow(int argc, char **argv)
{
    const std::unique_ptr<QGuiApplication> application = openDisplay(argc, argv);
    QGuiApplication &app = *application;
    identifyAsApplication(app);
    SessionInstance instance(QStringLiteral(VUNO_APP_ID));
    if (instance.claim() == SessionInstance::Start::HandedOver)
        return static_cast<int>(WindowExit::Closed);

    QTranslator translator;
    const QStringList languages = QLocale::system().uiLanguages();
    selectTranslation(translator, app, languages);

    QQmlApplicationEngine engine;
    const QUrl mainUrl(QStringLiteral("qrc:/VunoConf/main.qml"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &app,
        [mainUrl](QObject *object, const QUrl &url) {
            if (!object && url == mainUrl)
                QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);

    Device device;
    SettingsMemory memory(device);
    PageUndo undo(device);
    EarlierTunings earlier(device, memory, SettingsMemory::defaultFolder());
    PageOptions options(PageOptions::defaultPath());
    NamedTunings tunings(NamedTunings::loadedUnit(device, memory, undo),
                         SettingsMemory::defaultFolder());
    engine.setInitialProperties(
        {{QStringLiteral("device"), QVariant::fromValue(&device)},
         {QStringLiteral("memory"), QVariant::fromValue(&memory)},
         {QStringLiteral("battery"), QVariant::fromValue(device.batteryState())},
         {QStringLiteral("undo"), QVariant::fromValue(&undo)},
         {QStringLiteral("earlier"), QVariant::fromValue(&earlier)},
         {QStringLiteral("options"), QVariant::fromValue(&options)},
         {QStringLiteral("tunings"), QVariant::fromValue(&tunings)}});
    engine.load(mainUrl);
    instance.showOnActivation(engine);
    // SIGTERM and SIGINT end the window as a close does.
    const SignalRelay quitSignals;
    QObject::connect(&quitSignals, &SignalRelay::received, &app, &QCoreApplication::quit);
    const int code = app.exec();
    // A close or SIGTERM right after a change: its answer may be on its way.
    memory.saveBeforeExit(2000);
    // The window goes first: its bindings read the objects destroyed next,
    // and would each log an error on the way out.
    qDeleteAll(engine.rootObjects());
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    // Any argument leads to the console's rules, which refuse every unknown
    // option before Qt could take one as its own (-platform, -reverse).
    if (argc > 1)
        return runConsole(argc, argv);
    return runWindow(argc, argv);
}
