#pragma once

#include <QStringList>

class QCoreApplication;
class QTranslator;

// Loads the catalogue for the first of the user's interface languages that
// has one (every English locale shares one catalogue; English is the default)
// and installs it. Nothing is installed when not even the default loads.
void selectTranslation(QTranslator &translator, QCoreApplication &app,
                       const QStringList &uiLanguages);
