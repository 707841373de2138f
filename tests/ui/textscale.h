#pragma once

#include <QFont>
#include <QGuiApplication>

// Larger desktop text for the page's tests and renders: the application's
// font grown by VUNO_TEXT_SCALE percent, as a desktop's text size setting
// grows the font that Qt takes from it (sizes and layout stay as they are).
inline void applyTextScale()
{
    const int percent = qEnvironmentVariableIntValue("VUNO_TEXT_SCALE");
    if (percent <= 0)
        return;
    QFont font = QGuiApplication::font();
    font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    QGuiApplication::setFont(font);
}
