#pragma once

#include "model/scenario.h"

#include <QJsonObject>

// Reads a scenario, refusing unknown keys and values out of range so that a
// typo in a test's scenario shows up as an error instead of a silent default.
// The object that `text` holds, or why it is not one (broken JSON, another type).
std::optional<QJsonObject> readJsonObject(const QByteArray &text, QString *error);
std::optional<Scenario> parseScenario(const QJsonObject &json, QString *error);
std::optional<Scenario> loadScenario(const QString &path, QString *error);
std::optional<DeviceSetup> parseDevice(const QJsonObject &json, QString *error);
