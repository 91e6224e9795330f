// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The windows' sans-serif at a character height in pixels: Liberation Sans,
// metric-compatible with the sans-serif the layouts were made for. Fully
// hinted, by the font's own instructions: crisp on the pixel grid like the
// system font it stands in for, and without the auto-hinter, which costs the
// first frame more than drawing all of its text.
inline QFont windowFont(int pixelSize = 13)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}
