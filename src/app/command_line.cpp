// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "model/errors.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

namespace CommandLine {
namespace {
// Added to a byte that is not valid UTF-8: 0xF6 becomes U+DCF6. Decoded text never holds such a
// unit alone, since sequenceAt refuses encoded surrogates, so an escape cannot be mistaken for a
// character.
constexpr char16_t kEscape = 0xDC00;

// The length of the valid UTF-8 sequence at `at`, 0 where there is none.
int sequenceAt(const QByteArray& bytes, qsizetype at)
{
    // Through uchar, because a plain char may be signed and bytes from 0x80 up would then compare
    // as negative.
    const auto byte = [&](qsizetype i) { return uchar(bytes[i]); };
    const uchar lead = byte(at);
    if (lead < 0x80)
        return 1;
    int length = 0;
    uchar low = 0x80; // the second byte's range, narrower after some leads
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F; // nothing beyond U+10FFFF
    } else {
        // A continuation byte without a lead, 0xC0 or 0xC1 (which could only start overlong
        // forms), or a lead above 0xF4.
        return 0;
    }
    // The length is tested first, so the second byte is read only where it exists. E2 82 at the
    // very end needs three bytes and gives 0.
    if (at + length > bytes.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    return length;
}
} // namespace

QString fromSystem(const QByteArray& argument)
{
    QString text;
    text.reserve(argument.size());
    qsizetype at = 0;
    while (at < argument.size()) {
        const int length = sequenceAt(argument, at);
        if (length == 0) {
            // The byte is at least 0x80 here, as ASCII always has length 1, so the unit falls in
            // U+DC80 to U+DCFF, the range toSystem turns back. Only one byte is passed over: the
            // next may begin a valid sequence.
            text += QChar(char16_t(kEscape + uchar(argument[at])));
            ++at;
        } else {
            text += QString::fromUtf8(argument.constData() + at, length);
            at += length;
        }
    }
    return text;
}

// Text between escapes is encoded run by run and the escaped bytes are put in raw, because a lone
// surrogate has no UTF-8 form.
QByteArray toSystem(const QString& argument)
{
    QByteArray bytes;
    bytes.reserve(argument.size());
    qsizetype runStart = 0; // the text since the last escaped byte
    const auto flush = [&](qsizetype end) {
        bytes += QStringView(argument).mid(runStart, end - runStart).toUtf8();
    };
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const char16_t unit = argument[i].unicode();
        // The low half of a real pair can lie in the escape range: U+1F480 is D83D DC80. Unless
        // both halves are skipped together, it would be torn apart and end as the byte 0x80.
        if (QChar::isHighSurrogate(unit) && i + 1 < argument.size() &&
            argument[i + 1].isLowSurrogate()) {
            ++i; // a character beyond the first plane, as it is
            continue;
        }
        if (unit >= kEscape + 0x80 && unit <= kEscape + 0xFF) {
            flush(i);
            bytes += char(unit - kEscape);
            runStart = i + 1;
        }
    }
    // The run after the last escape, or the whole argument if there was none.
    flush(argument.size());
    return bytes;
}

// The whole name must match, case included; a value joined on, as in "style=fusion", is not found.
bool isQtOption(const QString& name)
{
    // QGuiApplication's and QApplication's own options, and those of the X11
    // platform, each also taken with two dashes.
    static const QStringList options = {
        QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
        QStringLiteral("geometry"),      QStringLiteral("qwindowicon"),
        QStringLiteral("icon"),          QStringLiteral("qwindowtitle"),
        QStringLiteral("title"),         QStringLiteral("reverse"),
        QStringLiteral("session"),       QStringLiteral("display"),
        QStringLiteral("name"),          QStringLiteral("style"),
        QStringLiteral("stylesheet"),    QStringLiteral("widgetcount"),
        QStringLiteral("testability"),   QStringLiteral("nograb"),
        QStringLiteral("dograb"),        QStringLiteral("visual"),
        QStringLiteral("ncols"),         QStringLiteral("cmap"),
        QStringLiteral("sync"),          QStringLiteral("qdevicepixelratio"),
        QStringLiteral("fontengine"),    QStringLiteral("dialogs"),
    };
    return options.contains(name);
}

QString shown(const QByteArray& nativePath)
{
    return QFile::decodeName(nativePath);
}
} // namespace CommandLine

void StderrMessages::message(const QString& text)
{
    std::fprintf(stderr, "pinnwerk: %s\n", oneLine(text).toLocal8Bit().constData());
}

void StderrMessages::error(const QString& text)
{
    message(text);
}
