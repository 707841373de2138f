#include "app/displayguard.h"

#include "app/windowexit.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <unistd.h>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

// Qt's last words when no platform plugin could start, in Qt 6.4:
// "This application failed to start because no Qt platform plugin could be
// initialized."
bool isPlatformFailure(const QString &text)
{
    return text.contains(QLatin1String("platform plugin"));
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg && isPlatformFailure(text)) {
        std::fputs("vuno-conf: no display to open the window on (DISPLAY or WAYLAND_DISPLAY "
                   "is not set or cannot be reached)\n",
                   stderr);
        std::fflush(stderr);
        // Qt is half way through building the application: nothing of it
        // may be torn down, so the process ends here and now.
        _exit(static_cast<int>(WindowExit::NoDisplay));
    }
    if (type == QtFatalMsg) {
        previousHandler(type, context, text);
        return;
    }
    heldMessages.append({type, QByteArray(context.category), text});
}

} // namespace

DisplayGuard::DisplayGuard()
{
    previousHandler = qInstallMessageHandler(holdMessage);
}

DisplayGuard::~DisplayGuard()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previousHandler(message.type, context, message.text);
    }
    heldMessages.clear();
}
