#pragma once

#include <cstdio>
#include <string>

// A few progress lines go to standard output rather than to the message log;
// flushed at once so they interleave with the log in order.
inline void writeStdoutLine(const std::string &line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
