#include "app/pinboard_panel.h"

#include "model/errors.h"
#include "model/measure/area.h"
#include "model/tasks/task_catalogue.h"
#include "widgets/messages.h"

#include <QRadioButton>

namespace {
struct Verdict {
    const char* german;
    const char* english;
};
constexpr Verdict kRight{"Stimmt, super!", "Ok!"};
constexpr Verdict kWrong{"Stimmt wahrscheinlich nicht! Überlege noch einmal.",
                         "It is probably not true."};
} // namespace

void PinboardPanel::Button29Click()
{
    clickFromCode(Button25);
    // Area texts always carry a decimal comma, so this reads every measured
    // result on every system.
    const auto area = Area::readAreaText(state.AreaText);
    if (!area)
        throw PinnwerkError(
            QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(state.AreaText));
    if (*area < 0.25)
        return; // the measurement has said there is no area
    const auto target = TaskCatalogue::target(state.TaskCode);
    if (!target)
        return;
    // Measured areas are whole multiples of a half, so equality is exact.
    const Verdict& verdict = *area == *target ? kRight : kWrong;
    if (language() == Language::German)
        m_services.messages->message(QString::fromUtf8(verdict.german));
    if (language() == Language::English)
        m_services.messages->message(QString::fromUtf8(verdict.english));
}
