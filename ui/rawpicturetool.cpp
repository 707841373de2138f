// Build step: stores a committed picture as the rows the window draws.
//   vuno-raw-picture INPUT.png OUTPUT.rgb32

#include "rawpicture.h"

#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s INPUT.png OUTPUT.rgb32\n", argv[0]);
        return 2;
    }
    const QByteArray raw = rawPicture(QImage(QString::fromLocal8Bit(argv[1])));
    if (raw.isEmpty()) {
        std::fprintf(stderr, "%s: not an opaque picture\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(raw) != raw.size()) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
