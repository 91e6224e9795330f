// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/board/board_history.h"

#include <QScopeGuard>

#include <algorithm>

// Keeps a linear undo history in a deque, with m_index splitting steps already done from those
// that can be redone. Recording cuts off the redoable tail, appends, then evicts from the front
// until the limits hold. Undo and redo only move m_index and hand a stored moment to m_show. Byte
// totals stay right because each removed step passes through release().
BoardHistory::BoardHistory(std::function<void(const Moment&)> show) : m_show(std::move(show)) {}

int BoardHistory::stepNumber(int index) const
{
    return index >= 0 && index < count() ? m_steps[size_t(index)].number : 0;
}

void BoardHistory::setLimits(int steps, qsizetype bytes)
{
    // New limits trim nothing until the next record().
    m_maxSteps = std::max(1, steps);
    m_maxBytes = bytes;
}

void BoardHistory::record(const QString& name, const Moment& before, const Moment& after)
{
    if (!before || !after || before->document.sameAs(after->document))
        return;
    while (canRedo())
        dropLast();
    Step step;
    step.name = name;
    step.before = before;
    step.after = after;
    // clear() does not reset this counter, so numbers are not reused.
    step.number = ++m_lastNumber;
    // Three operations beyond the earlier document cost 256 + 3 · 160 = 736 bytes.
    step.bytes = kStepBytes + kOperationBytes * after->document.operationsBeyond(before->document);
    for (const BoardDocument::HeldPicture& picture : after->document.pictures()) {
        if (std::find(step.pictures.begin(), step.pictures.end(), picture.key) !=
            step.pictures.end())
            continue;
        step.pictures.push_back(picture.key);
        auto& held = m_pictures[picture.key];
        // A picture's bytes count once, however many steps hold it; release() subtracts them with
        // the last holder.
        if (held.first++ == 0) {
            held.second = picture.bytes;
            m_bytes += picture.bytes;
        }
    }
    m_bytes += step.bytes;
    m_steps.push_back(std::move(step));
    m_index = count();
    while (count() > 1 && (count() > m_maxSteps || m_bytes > m_maxBytes))
        dropFirst();
    emit changed();
}

void BoardHistory::undo()
{
    if (!canUndo())
        return;
    --m_index;
    // The copied pointer keeps the moment alive even if m_show leads to this step being dropped.
    const Moment moment = m_steps[size_t(m_index)].before;
    // Told even when showing fails half-way (a store that cannot be written).
    const auto tell = qScopeGuard([this] { emit changed(); });
    m_show(moment);
}

void BoardHistory::redo()
{
    if (!canRedo())
        return;
    const Moment moment = m_steps[size_t(m_index)].after;
    ++m_index;
    const auto tell = qScopeGuard([this] { emit changed(); });
    m_show(moment);
}

void BoardHistory::clear()
{
    while (!m_steps.empty())
        dropLast();
    m_index = 0;
    emit changed();
}

void BoardHistory::release(const Step& step)
{
    m_bytes -= step.bytes;
    for (const qint64 key : step.pictures) {
        const auto held = m_pictures.find(key);
        if (held != m_pictures.end() && --held->second.first == 0) {
            m_bytes -= held->second.second;
            m_pictures.erase(held);
        }
    }
}

void BoardHistory::dropFirst()
{
    release(m_steps.front());
    m_steps.pop_front();
    m_index = std::max(0, m_index - 1);
}

void BoardHistory::dropLast()
{
    release(m_steps.back());
    m_steps.pop_back();
    // With five steps and m_index 3, dropping the two undone ones leaves it at 3.
    m_index = std::min(m_index, count());
}
