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

} // namespace WindowScale
