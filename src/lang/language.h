#pragma once

#include <QString>

class QTextEdit;

// The first line of a text box as the box shows it: with word wrap on, its
// first display line; the empty text for an empty box.
QString firstDisplayLine(QTextEdit* box);

// Qt's own texts (the colour and file dialogs, the buttons of the message
// boxes) in German or in Qt's own English, from the translations installed
// with Qt. Returns false when German was asked for and cannot be loaded;
// Qt's texts are then English.
bool useQtTexts(bool german);
