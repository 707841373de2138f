// Not a test: writes a device's remembered settings over and over through the
// program's own writing code, alternating two contents, until it is killed.
//   remembered-writer FILE
// Prints "written" once the first write is done. The two contents are those
// of RememberedSamples.

#include "rememberedsamples.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const RememberedSettings contents[] = {RememberedSamples::low(), RememberedSamples::high()};
    for (unsigned long n = 0;; ++n) {
        const QString problem = RememberedFile::write(path, contents[n % 2]);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return 1;
        }
        if (n == 0) {
            std::puts("written");
            std::fflush(stdout);
        }
    }
}
