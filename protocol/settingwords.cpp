/*
 * Turns a row of the settings table into translated text: the name in the table's own context, the
 * value by the row's kind.
 */
#include "protocol/settingwords.h"

#include <QCoreApplication>

QString Conf::nameWords(Index index)
{
    return QCoreApplication::translate(textContext, table[index].name);
}

QString Conf::valueWords(Index index, int value)
{
    // The lambda receives a variable, so QT_TRANSLATE_NOOP marks each literal for the translation
    // tools, which collect only literals.
    const auto words = [](const char *sourceText) {
        return QCoreApplication::translate("main", sourceText);
    };
    const Row &row = table[index];
    if (row.kind == Kind::SideSwitch)
        return value == 0 ? words(QT_TRANSLATE_NOOP("main", "left"))
                          : words(QT_TRANSLATE_NOOP("main", "right"));
    if (row.kind == Kind::Switch)
        return value != 0 ? words(QT_TRANSLATE_NOOP("main", "on"))
                          : words(QT_TRANSLATE_NOOP("main", "off"));
    return QString::number(value);
}
