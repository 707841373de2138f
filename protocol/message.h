#pragma once

#include <QByteArray>

#include <string>

// Text commands to the device and the replies it notifies back.
namespace Message {

std::string getCommand(int id);
std::string setCommand(int id, int value);

// The leading number of a reply, read like atoi: leading white space, an
// optional sign, then digits; no digits reads as 0. Only the text before the
// first NUL byte counts. Out-of-range numbers saturate.
int leadingNumber(const QByteArray &reply);

struct GetReply
{
    enum Kind { Invalid, Value, Refused };
    Kind kind = Invalid;
    int status = 0;
    int value = 0;
};

// Reply to "get": status, blank(s), value, optional further tokens.
GetReply parseGetReply(const QByteArray &reply);

} // namespace Message
