#include "message.h"

#include <QList>

#include <cctype>
#include <climits>

namespace Message {

std::string getCommand(int id)
{
    return "get " + std::to_string(id);
}

std::string setCommand(int id, int value)
{
    return "set " + std::to_string(id) + " " + std::to_string(value);
}

namespace {

QByteArray untilNul(const QByteArray &reply)
{
    const qsizetype nul = reply.indexOf('\0');
    return nul < 0 ? reply : reply.left(nul);
}

} // namespace

int leadingNumber(const QByteArray &reply)
{
    const QByteArray text = untilNul(reply);
    qsizetype i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long magnitude = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit)
            magnitude = limit;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

GetReply parseGetReply(const QByteArray &reply)
{
    GetReply result;
    if (reply.size() < 3)
        return result;
    const QList<QByteArray> tokens = untilNul(reply).split(' ');
    QList<QByteArray> words;
    for (const QByteArray &t : tokens) {
        if (!t.isEmpty())
            words.append(t);
    }
    if (words.isEmpty())
        return result;
    result.status = leadingNumber(words[0]);
    if (result.status != 0) {
        result.kind = GetReply::Refused;
        return result;
    }
    if (words.size() < 2)
        return result;
    result.kind = GetReply::Value;
    result.value = leadingNumber(words[1]);
    return result;
}

} // namespace Message
