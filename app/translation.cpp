/*
 * Tries the user's languages in order and installs the first catalogue that loads, with English as
 * the last resort. The application does not take ownership of the translator, so the caller must
 * keep it alive while texts are looked up.
 */
#include "translation.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QTranslator>

namespace {

const QString catalogueDir = QStringLiteral(":/i18n/");
const QString englishBase = QStringLiteral("vuno_conf_en_150");

QString baseNameFor(const QString &uiLanguage)
{
    // QLocale turns "de-DE" into "de_DE", which gives "vuno_conf_de_DE"; "en-GB" becomes "en_GB"
    // and takes the shared English name.
    const QString name = QLocale(uiLanguage).name();
    if (name.contains(QLatin1String("en_")))
        return englishBase;
    return QStringLiteral("vuno_conf_") + name;
}

// The translator falls back from "vuno_conf_de_DE" to "vuno_conf_de".
bool load(QTranslator &translator, const QString &baseName)
{
    return translator.load(catalogueDir + baseName, QString(), QString(), QString());
}

} // namespace

void selectTranslation(QTranslator &translator, QCoreApplication &app,
                       const QStringList &uiLanguages)
{
    for (const QString &language : uiLanguages) {
        if (load(translator, baseNameFor(language))) {
            app.installTranslator(&translator);
            return;
        }
    }
    qInfo() << "No applicable translation found. Defaulting to " << englishBase;
    if (load(translator, englishBase))
        app.installTranslator(&translator);
    else
        qWarning() << "Failed to load default translation " << englishBase;
}
