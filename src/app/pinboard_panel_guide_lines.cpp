#include "app/pinboard_panel.h"

#include <QSpinBox>

#include <vector>

namespace {
// Thin black lines; the band pen comes back as it was, its width as the
// spin box shows.
void drawGuides(PinboardPanel& form, const std::vector<BoardKind::Polyline>& lines)
{
    Board& canvas = form.canvas();
    const QColor remembered = canvas.penColor();
    canvas.setPenWidth(1);
    form.endBand();
    const LineKindScope guides(canvas, Board::Kind::GuideLine);
    canvas.setPenColor(Qt::black);
    for (const BoardKind::Polyline& line : lines) {
        if (line.empty())
            continue;
        canvas.moveTo(*line.begin());
        for (auto point = line.begin() + 1; point != line.end(); ++point)
            form.Image1->invalidate(canvas.lineTo(*point));
    }
    canvas.setPenWidth(form.SpinEdit1->textValue());
    canvas.setPenColor(remembered);
}
} // namespace

// The lines that fit the board: on the 5 x 5 board the unit grid (the
// square through the outer pins, then the inner columns, the right edge once
// more, and the inner rows) and every unit square's diagonal from its
// top-left to its bottom-right pin.
void PinboardPanel::Button23Click()
{
    drawGuides(*this, m_kind->guideLines());
    Button24->setEnabled(true);
}

void PinboardPanel::Button24Click()
{
    drawGuides(*this, m_kind->halfLines());
}
