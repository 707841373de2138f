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

struct Reply
{
    enum Kind { Invalid, Value, Accepted, Refused };
    Kind kind = Invalid;
    int status = 0;
    int value = 0; // of a "get" answered with status 0
};

// The status comes first and decides: any non-zero status is a refusal,
// whatever the reply's length ("3", "42", "-1", "05"); only a status-0 reply
// must go on to a value. A status or value that is not a number (an optional
// sign and digits only: "ok?", "x", "abc") makes the reply invalid, never 0.
// Reply to "get": status, blank(s), value, optional further tokens.
Reply parseGetReply(const QByteArray &reply);
// Reply to "set": status, optionally followed by more numbers (the id, say);
// any token that is not a number makes it invalid.
Reply parseSetReply(const QByteArray &reply);

// The form of a reply, whatever it says: one number alone (a "set" answer,
// or a refused "get"), two or more blank-separated tokens of which the first
// two are numbers (a "get" answer), or anything else.
enum class Shape { BareStatus, StatusAndValue, Other };
Shape shapeOf(const QByteArray &reply);

} // namespace Message
