#pragma once

#include <QFont>

// The windows' sans-serif at a character height in pixels: Liberation Sans,
// metric-compatible with the sans-serif the layouts were made for.
inline QFont windowFont(int pixelSize = 13)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}
