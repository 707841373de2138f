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

Reply parseGetReply(const QByteArray &reply)
{
    Reply result;
    QList<QByteArray> words;
    for (const QByteArray &t : untilNul(reply).split(' ')) {
        if (!t.isEmpty())
            words.append(t);
    }
    if (words.isEmpty())
        return result;
    result.status = leadingNumber(words[0]);
    if (result.status != 0) {
        result.kind = Reply::Refused;
        return result;
    }
    if (words.size() < 2)
        return result;
    result.kind = Reply::Value;
    result.value = leadingNumber(words[1]);
    return result;
}

Reply parseSetReply(const QByteArray &reply)
{
    Reply result;
    if (reply.isEmpty())
        return result;
    result.status = leadingNumber(reply);
    result.kind = result.status == 0 ? Reply::Accepted : Reply::Refused;
    return result;
}

} // namespace Message
