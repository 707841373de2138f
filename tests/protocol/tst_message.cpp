/*
 * Checks the command texts and the reading of device replies by calling the free functions of
 * Message directly, with no device or link. The replies are table-driven: a function ending in
 * _data fills rows of raw bytes with the expected result, and Qt Test runs the function of the
 * same name once for each row. The rows go from a lenient reader of one number to the stricter
 * parsers of whole replies, so the same bytes can be a number for one and invalid for another. The
 * tests share no state and can run in any order.
 */
#include "protocol/message.h"

#include <QTest>

using Message::Reply;

// Test tables hold their cells by meta type, so the enum is declared as one before addColumn() and
// QFETCH name it. The macro specialises a Qt template and has to stand outside any namespace or
// class.
Q_DECLARE_METATYPE(Reply::Kind)

// Command texts and the reading of device replies, which are outside input.
class MessageTest : public QObject
{
    Q_OBJECT

private slots:
    void commands()
    {
        QCOMPARE(Message::getCommand(31), std::string("get 31"));
        QCOMPARE(Message::setCommand(27, 60), std::string("set 27 60"));
        QCOMPARE(Message::setCommand(35, -1), std::string("set 35 -1"));
        // The smallest int has no positive counterpart, so code that wrote a minus sign and then
        // the negated number would overflow here.
        QCOMPARE(Message::setCommand(35, std::numeric_limits<int>::min()),
                 std::string("set 35 -2147483648"));
    }

    // The reader skips white space, takes an optional sign and stops at the first byte that is not
    // a digit. Without digits the result is 0, so 0 alone does not tell a real status 0 from "ok"
    // or an empty reply. The parsers tested further down have to make that difference.
    void leadingNumber_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("number");
        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("status with value") << QByteArray("0 55") << 0;
        QTest::newRow("code") << QByteArray("3") << 3;
        QTest::newRow("leading white space") << QByteArray(" \t 7x") << 7;
        QTest::newRow("signs") << QByteArray("-12") << -12;
        QTest::newRow("plus") << QByteArray("+12") << 12;
        QTest::newRow("letters") << QByteArray("ok") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        // The length is given because a QByteArray made from a plain C string ends at the first
        // NUL. The literal is split because "\05" would be one octal escape, a single byte of
        // value 5.
        QTest::newRow("stops at NUL") << QByteArray("\0"
                                                    "5",
                                                    2)
                                      << 0;
        QTest::newRow("digits after NUL ignored") << QByteArray("4\0"
                                                                "2",
                                                                3)
                                                  << 4;
        // Twenty nines exceed even a 64-bit integer, so the limit has to be applied while the
        // digits are read, not after summing them up.
        QTest::newRow("saturates high") << QByteArray("99999999999999999999") << INT_MAX;
        QTest::newRow("saturates low") << QByteArray("-99999999999999999999") << INT_MIN;
        QTest::newRow("int min") << QByteArray("-2147483648") << INT_MIN;
    }

    void leadingNumber()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, number);
        QCOMPARE(Message::leadingNumber(reply), number);
    }

    // A reply is split at blanks. A first token that is no number makes it Invalid, and a status
    // other than 0 makes it Refused whatever follows. Only status 0 needs a second token, which
    // must be a number as a whole. For Invalid rows the status and value columns are mere fillers.
    void getReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<Reply::Kind>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("value");

        QTest::newRow("value") << QByteArray("0 1") << Reply::Value << 0 << 1;
        QTest::newRow("two blanks") << QByteArray("0  42") << Reply::Value << 0 << 42;
        QTest::newRow("extra tokens ignored") << QByteArray("0 42 7") << Reply::Value << 0 << 42;
        QTest::newRow("leading blanks") << QByteArray("  0 9") << Reply::Value << 0 << 9;
        QTest::newRow("negative value") << QByteArray("0 -1") << Reply::Value << 0 << -1;
        // Outside the setting's range, but a number: the exchange judges it.
        QTest::newRow("value out of range") << QByteArray("0 9999") << Reply::Value << 0 << 9999;
        // The lenient reader would turn "x" into 0, and the setting would then seem to hold 0.
        QTest::newRow("letter value") << QByteArray("0 x") << Reply::Invalid << 0 << 0;
        QTest::newRow("word value") << QByteArray("0 abc") << Reply::Invalid << 0 << 0;
        QTest::newRow("digits then letters") << QByteArray("0 5x") << Reply::Invalid << 0 << 0;
        QTest::newRow("letter status") << QByteArray("x 55") << Reply::Invalid << 0 << 0;
        QTest::newRow("word status") << QByteArray("ok 5") << Reply::Invalid << 0 << 0;
        QTest::newRow("question") << QByteArray("ok?") << Reply::Invalid << 0 << 0;
        QTest::newRow("status only") << QByteArray("142") << Reply::Refused << 142 << 0;
        // The status decides first, whatever the length of the reply.
        QTest::newRow("bare status") << QByteArray("3") << Reply::Refused << 3 << 0;
        QTest::newRow("two-digit status") << QByteArray("42") << Reply::Refused << 42 << 0;
        QTest::newRow("negative status") << QByteArray("-1") << Reply::Refused << -1 << 0;
        QTest::newRow("status with leading zero") << QByteArray("05") << Reply::Refused << 5 << 0;
        QTest::newRow("status 0 without value") << QByteArray("0") << Reply::Invalid << 0 << 0;
        QTest::newRow("status and value refused") << QByteArray("3 10") << Reply::Refused << 3 << 0;
        QTest::newRow("empty") << QByteArray() << Reply::Invalid << 0 << 0;
        QTest::newRow("blanks only") << QByteArray("   ") << Reply::Invalid << 0 << 0;
        QTest::newRow("no value after status 0") << QByteArray("0  ") << Reply::Invalid << 0 << 0;
        // Four bytes: NUL, "0", a blank and "5". The text ends at the NUL, so this reads like an
        // empty reply although a well-formed one follows.
        QTest::newRow("NUL before any token") << QByteArray("\0"
                                                            "0 5",
                                                            4)
                                              << Reply::Invalid << 0 << 0;
        QTest::newRow("NUL cuts the value") << QByteArray("0 \0"
                                                          "5",
                                                          4)
                                            << Reply::Invalid << 0 << 0;
        // Without a blank this is one token, "0\t5", which is no number. leadingNumber() does skip
        // a tab, but only in front of the digits.
        QTest::newRow("tab is not a separator") << QByteArray("0\t5") << Reply::Invalid << 0 << 0;
    }

    void getReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(Reply::Kind, kind);
        QFETCH(int, status);
        QFETCH(int, value);
        const Reply parsed = Message::parseGetReply(reply);
        QCOMPARE(parsed.kind, kind);
        // An Invalid reply promises no status, and the value counts only for kind Value: "3 10" is
        // checked for status 3, and its 10 is not looked at.
        if (kind != Reply::Invalid)
            QCOMPARE(parsed.status, status);
        if (kind == Reply::Value)
            QCOMPARE(parsed.value, value);
    }

    // The status alone decides between Accepted and Refused, yet a second token still has to be a
    // number: "0 55" is accepted, "0 abc" is not. Whether a reply with a value may answer a "set"
    // at all is decided by ReplyMatcher, which finds that "0 45" does not fit one.
    void setReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<Reply::Kind>("kind");
        QTest::addColumn<int>("status");

        QTest::newRow("accepted") << QByteArray("0") << Reply::Accepted << 0;
        QTest::newRow("only the leading number counts")
            << QByteArray("0 55") << Reply::Accepted << 0;
        QTest::newRow("leading blanks") << QByteArray("  0") << Reply::Accepted << 0;
        // Only a number is a status; nothing else reads as 0.
        QTest::newRow("letters") << QByteArray("ok") << Reply::Invalid << 0;
        QTest::newRow("question") << QByteArray("ok?") << Reply::Invalid << 0;
        QTest::newRow("letter then value") << QByteArray("x 55") << Reply::Invalid << 0;
        QTest::newRow("digit then letters") << QByteArray("0k") << Reply::Invalid << 0;
        QTest::newRow("status then a word") << QByteArray("0 abc") << Reply::Invalid << 0;
        QTest::newRow("refused") << QByteArray("2") << Reply::Refused << 2;
        QTest::newRow("refused with leading zero") << QByteArray("05") << Reply::Refused << 5;
        QTest::newRow("negative status") << QByteArray("-1") << Reply::Refused << -1;
        QTest::newRow("status and id") << QByteArray("3 35") << Reply::Refused << 3;
        QTest::newRow("empty") << QByteArray() << Reply::Invalid << 0;
        QTest::newRow("NUL only") << QByteArray("\0", 1) << Reply::Invalid << 0;
        QTest::newRow("blanks only") << QByteArray("  ") << Reply::Invalid << 0;
    }

    void setReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(Reply::Kind, kind);
        QFETCH(int, status);
        const Reply parsed = Message::parseSetReply(reply);
        QCOMPARE(parsed.kind, kind);
        // Checked for Invalid too, unlike in getReply(), so parseSetReply() must leave the status
        // at 0 there.
        QCOMPARE(parsed.status, status);
    }

    void shape_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("shape");
        // The shapes are compared as int, which spares the table a meta type declaration for
        // Message::Shape.
        const int bare = int(Message::Shape::BareStatus);
        const int withValue = int(Message::Shape::StatusAndValue);
        const int other = int(Message::Shape::Other);
        QTest::newRow("status") << QByteArray("0") << bare;
        QTest::newRow("signed status in blanks") << QByteArray("  -1 ") << bare;
        QTest::newRow("status and value") << QByteArray("0 45") << withValue;
        QTest::newRow("status, value, more") << QByteArray("0  45 x") << withValue;
        QTest::newRow("status and id") << QByteArray("3 35") << withValue;
        QTest::newRow("letters") << QByteArray("ok?") << other;
        QTest::newRow("digits and letters") << QByteArray("0x") << other;
        QTest::newRow("sign alone") << QByteArray("-") << other;
        QTest::newRow("status and word") << QByteArray("0 x") << other;
        QTest::newRow("empty") << QByteArray() << other;
        QTest::newRow("blanks") << QByteArray("   ") << other;
        // The bytes after the NUL do not count, so "0" is left and the shape is a bare status. A
        // blank follows the escape, so this literal needs no splitting.
        QTest::newRow("value after NUL") << QByteArray("0\0 45", 5) << bare;
    }

    void shape()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, shape);
        QCOMPARE(int(Message::shapeOf(reply)), shape);
    }
};

// Nothing here needs an event loop, so no application object is created.
QTEST_APPLESS_MAIN(MessageTest)
#include "tst_message.moc"
