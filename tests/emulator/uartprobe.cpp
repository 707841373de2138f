// uartprobe COMMAND: finds the first "Vuno X" on the system bus, sends COMMAND
// over its UART service and prints the reply. A child process for tests that
// run several emulated stacks at once.

#include "discoveryrun.h"
#include "uartclient.h"

#include <QCoreApplication>
#include <cstdio>

namespace {
int fail(const char *step)
{
    std::fprintf(stderr, "uartprobe: %s failed\n", step);
    return 1;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return fail("usage: uartprobe COMMAND;");
    const DiscoveryRun discovery = DiscoveryRun::run(500);
    const auto vuno = std::find_if(
        discovery.sightings.cbegin(), discovery.sightings.cend(),
        [](const DiscoveryRun::Sighting &s) { return s.info.name() == QLatin1String("Vuno X"); });
    if (vuno == discovery.sightings.cend())
        return fail("discovery");
    UartClient client(vuno->info);
    if (!client.connectToDevice() || !client.openUart())
        return fail("connection");
    const auto reply = client.request(QByteArray(argv[1]));
    if (!reply)
        return fail("request");
    std::printf("%s\n", reply->constData());
    return 0;
}
