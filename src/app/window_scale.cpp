#include "app/window_scale.h"

#include "model/errors.h"
#include "model/texts/user_store.h"

#include <QString>

#include <algorithm>

namespace {
const QString kName = QStringLiteral("WindowScale");
}

namespace WindowScale {
int stored()
{
    try {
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

AtStart::AtStart() : m_percent(stored())
{
    m_hadFactor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    m_factor = qgetenv("QT_SCALE_FACTOR");
    if (m_percent == 100)
        return;
    bool ok = false;
    double factor = m_factor.toDouble(&ok);
    if (!ok || factor <= 0)
        factor = 1;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor * m_percent / 100.0));
}

void AtStart::restoreEnvironment()
{
    if (m_percent == 100)
        return;
    if (m_hadFactor)
        qputenv("QT_SCALE_FACTOR", m_factor);
    else
        qunsetenv("QT_SCALE_FACTOR");
}
} // namespace WindowScale
