#include "app/pinboard_panel.h"

#include "model/board/pin_grid.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

void PinboardPanel::Image1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    canvas().setPenWidth(SpinEdit1->textValue());
    if (RadioButton3->isChecked()) {
        ++state.ClickCount;
        const auto pin = m_kind->snap(QPoint(X, Y));
        if (!pin)
            return;
        if (state.ClickCount == 1) {
            // The band begins: its first pin is recorded once for the move
            // and once for the line of length zero to it.
            canvas().moveTo(*pin);
            state.BandStart = std::int32_t(state.BandPoints.size());
            canvas().beginBand(true);
            state.BandPoints.push_back(*pin);
            Image1->setCursor(Qt::PointingHandCursor);
        }
        Image1->invalidate(canvas().lineTo(*pin));
        state.BandPoints.push_back(*pin);
    } else if (RadioButton4->isChecked()) {
        ++state.ClickCount;
        if (state.ClickCount == 1) {
            canvas().moveTo(QPoint(X, Y));
            canvas().beginBand(false);
            Image1->setCursor(Qt::PointingHandCursor);
        }
        if (state.ClickCount > 1) {
            Image1->setCursor(Qt::PointingHandCursor);
            Image1->invalidate(canvas().lineTo(QPoint(X, Y)));
        }
    }
}

std::vector<QPoint> PinboardPanel::recordedBands() const
{
    const auto& points = state.BandPoints;
    if (state.BandStart < 0 || std::size_t(state.BandStart) >= points.size())
        return points;
    // A band whose every entry is its first pin has drawn no line.
    const auto begin = points.begin() + state.BandStart;
    if (std::all_of(begin, points.end(), [&](QPoint p) { return p == *begin; }))
        return std::vector<QPoint>(points.begin(), begin);
    return points;
}

void PinboardPanel::endBandRecording()
{
    // A stray press must not bend the area of the next figure.
    if (state.BandStart >= 0)
        state.BandPoints = recordedBands();
    state.BandStart = -1;
}

void PinboardPanel::replaceRecording(std::vector<QPoint> points)
{
    state.BandPoints = std::move(points);
    state.BandStart = -1;
}

namespace {
void switchMode(PinboardPanel& form, bool snapped)
{
    form.ResetBoard();
    form.canvas().setPenWidth(form.SpinEdit1->textValue());
    form.endBand();
    form.canvas().setPenColor(QColor(0, 0, 255));
    form.Button29->setEnabled(snapped);
    form.Button25->setEnabled(snapped);
}
} // namespace

void PinboardPanel::RadioButton3Click()
{
    switchMode(*this, true);
}

void PinboardPanel::RadioButton4Click()
{
    switchMode(*this, false);
}
