/*
 * Builds the text of outgoing commands and reads the text that comes back, keeping no state
 * between calls. Both parsers and shapeOf split a reply with words and check tokens with isNumber;
 * the parsers convert a token with leadingNumber only after that check, so text without digits
 * cannot pass as status 0. ReplyMatcher asks shapeOf whether a notification fits the oldest
 * command before it picks the parser for that command's kind.
 */
#include "message.h"

#include <QList>

#include <algorithm>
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

// Blank-separated tokens of the text before the first NUL byte.
QList<QByteArray> words(const QByteArray &reply)
{
    QList<QByteArray> out;
    for (const QByteArray &t : untilNul(reply).split(' ')) {
        // Blanks in a row split into empty tokens; dropping them lets "0  5" read as "0" and "5".
        if (!t.isEmpty())
            out.append(t);
    }
    return out;
}

// An optional sign and at least one digit, nothing else.
bool isNumber(const QByteArray &token)
{
    const qsizetype start = token.startsWith('+') || token.startsWith('-') ? 1 : 0;
    // Catches both an empty token and a lone sign, which all_of would accept.
    if (token.size() == start)
        return false;
    return std::all_of(token.cbegin() + start, token.cend(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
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
    // Negated as long long, because -INT_MIN does not fit an int.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Clamping after each digit keeps the next multiplication within long long, however many
        // digits follow.
        if (magnitude > limit)
            magnitude = limit;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

Reply parseGetReply(const QByteArray &reply)
{
    Reply result;
    const QList<QByteArray> tokens = words(reply);
    if (tokens.isEmpty() || !isNumber(tokens[0]))
        return result;
    result.status = leadingNumber(tokens[0]);
    if (result.status != 0) {
        result.kind = Reply::Refused;
        return result;
    }
    // A lone "0" stays Invalid here, although its status is 0.
    if (tokens.size() < 2 || !isNumber(tokens[1]))
        return result;
    result.kind = Reply::Value;
    result.value = leadingNumber(tokens[1]);
    return result;
}

Reply parseSetReply(const QByteArray &reply)
{
    Reply result;
    // Every token must be a number: "0 abc" is no confirmation.
    const QList<QByteArray> tokens = words(reply);
    if (tokens.isEmpty() || !std::all_of(tokens.cbegin(), tokens.cend(), isNumber))
        return result;
    result.status = leadingNumber(tokens[0]);
    result.kind = result.status == 0 ? Reply::Accepted : Reply::Refused;
    return result;
}

Shape shapeOf(const QByteArray &reply)
{
    const QList<QByteArray> tokens = words(reply);
    if (tokens.size() == 1 && isNumber(tokens[0]))
        return Shape::BareStatus;
    // Later tokens are not checked: "0 12 x" still counts as StatusAndValue.
    if (tokens.size() >= 2 && isNumber(tokens[0]) && isNumber(tokens[1]))
        return Shape::StatusAndValue;
    return Shape::Other;
}

} // namespace Message
