// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"

#include "model/measure/area.h"
#include "model/tasks/task_catalogue.h"
#include "model/tasks/task_target.h"
#include "model/texts/catalogue.h"
#include "widgets/messages.h"

#include <QRadioButton>

namespace {
// The verdicts, in German; context "Messages".
const char* const kRight = QT_TRANSLATE_NOOP("Messages", "Stimmt, super!");
const char* const kWrong =
    QT_TRANSLATE_NOOP("Messages", "Stimmt wahrscheinlich nicht! Überlege noch einmal.");
} // namespace

void PinboardPanel::Button29Click()
{
    // The figure as the measurement is about to take it, for an own task's
    // target: the measurement forgets it.
    const std::vector<QPoint> recorded = recordedBands();
    clickFromCode(Button25);
    // Area texts always carry a decimal comma, so this reads every measured
    // result on every system; every board's measurement writes one.
    const auto area = Area::readAreaText(state.AreaText);
    if (!area || *area < 0.25)
        return; // the measurement has said there is no area
    // An own task that asks something is judged on its own board, and says
    // what differs.
    if (state.TaskCode == kOwnTaskCode && m_ownTarget) {
        const TaskTarget::Answer answer = TaskTarget::answerOf(recorded, *m_kind);
        if (language() != Language::Neither) {
            const QStringList wrong =
                TaskTarget::differences(*m_ownTarget, answer, *m_kind, language());
            QStringList lines{
                textsIn(language()).translate("Messages", wrong.isEmpty() ? kRight : kWrong)};
            lines += wrong;
            m_services.messages->message(lines.join(QLatin1Char('\n')));
        }
        return;
    }
    // The tasks are set on the 5 x 5 board; on another board (an own task
    // opened there) there is no task to judge.
    if (!m_kind->isStandard())
        return;
    const auto target = TaskCatalogue::target(state.TaskCode);
    if (!target)
        return;
    // Measured areas are whole multiples of a half, so equality is exact.
    const char* verdict = *area == *target ? kRight : kWrong;
    if (language() != Language::Neither)
        m_services.messages->message(textsIn(language()).translate("Messages", verdict));
}
