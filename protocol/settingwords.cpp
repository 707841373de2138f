#include "protocol/settingwords.h"

#include <QCoreApplication>

QString Conf::valueWords(Index index, int value)
{
    const auto words = [](const char *sourceText) {
        return QCoreApplication::translate("main", sourceText);
    };
    if (index == VerticalDirection)
        return value == 0 ? words(QT_TRANSLATE_NOOP("main", "left"))
                          : words(QT_TRANSLATE_NOOP("main", "right"));
    const Row &row = table[index];
    if (row.minimum == 0 && row.maximum == 1)
        return value != 0 ? words(QT_TRANSLATE_NOOP("main", "on"))
                          : words(QT_TRANSLATE_NOOP("main", "off"));
    return QString::number(value);
}
