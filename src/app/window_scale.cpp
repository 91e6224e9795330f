// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_scale.h"

#include "model/errors.h"
#include "model/texts/user_store.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Remembers a window size in the user store, judges the scale factor the environment asks for, and
// computes where a window goes on a screen. AtStart hands the raw variable to environmentFactor
// and looks only at the refusal, because Qt reads an accepted factor from the environment itself.
// The stored percentage plays no part in that check.
const QString kName = QStringLiteral("WindowScale");
} // namespace

namespace WindowScale {
int stored()
{
    try {
        // Opened inside the try, so a PinnwerkError from opening, looking up or reading gives 100.
        UserStore store;
        if (!store.valueExists(kName))
            return 100;
        const int percent = store.readInteger(kName);
        if (std::find(kChoices.begin(), kChoices.end(), percent) != kChoices.end())
            return percent;
    } catch (const PinnwerkError&) {
        // A value that cannot be read is no reason not to start.
    }
    return 100;
}

void store(int percent)
{
    UserStore().writeInteger(kName, percent);
}

EnvironmentFactor environmentFactor(const QByteArray& value)
{
    EnvironmentFactor result;
    bool ok = false;
    const double factor = value.trimmed().toDouble(&ok);
    // NaN must be caught here: both range comparisons below are false for it, so it would pass as
    // a factor.
    if (!ok || !std::isfinite(factor))
        result.refusal = QStringLiteral("QT_SCALE_FACTOR=%1 is no finite number")
                             .arg(QString::fromLocal8Bit(value));
    else if (factor < kSmallestFactor || factor > kLargestFactor)
        result.refusal = QStringLiteral("QT_SCALE_FACTOR=%1 is outside %2 to %3")
                             .arg(QString::fromLocal8Bit(value))
                             .arg(kSmallestFactor)
                             .arg(kLargestFactor);
    else
        result.factor = factor;
    return result;
}

AtStart::AtStart()
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    // Kept as raw, untrimmed bytes, so that restoreEnvironment puts back exactly what was there.
    m_factor = qgetenv("QT_SCALE_FACTOR");
    const EnvironmentFactor asked = environmentFactor(m_factor);
    if (asked.refusal.isEmpty())
        return;
    std::fprintf(stderr, "pinnwerk: %s; the window starts at scale 1\n",
                 qPrintable(oneLine(asked.refusal)));
    qunsetenv("QT_SCALE_FACTOR");
    m_changed = true;
}

void AtStart::restoreEnvironment()
{
    if (m_changed)
        qputenv("QT_SCALE_FACTOR", m_factor);
}

QPoint placement(QSize frame, const QRect& available)
{
    QRect placed(QPoint(), frame);
    placed.moveCenter(available.center());
    // Each axis is corrected by itself. A frame 1200 wide centred on an area 1000 wide starting at
    // 0 would begin at -100; this moves it to 0.
    if (frame.width() > available.width())
        placed.moveLeft(available.left());
    if (frame.height() > available.height())
        placed.moveTop(available.top());
    return placed.topLeft();
}
} // namespace WindowScale
