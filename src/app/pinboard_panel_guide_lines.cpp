// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"

#include <QSpinBox>

#include <vector>

// Thin black lines; the band pen comes back as it was, its width as the
// spin box shows.
void PinboardPanel::drawGuides(const std::vector<BoardKind::Polyline>& lines)
{
    Board& canvas = this->canvas();
    const QColor remembered = canvas.penColor();
    canvas.setPenWidth(1);
    endBand();
    const LineKindScope guides(canvas, Board::Kind::GuideLine);
    canvas.setPenColor(Qt::black);
    for (const BoardKind::Polyline& line : lines) {
        if (line.empty())
            continue;
        canvas.moveTo(*line.begin());
        for (auto point = line.begin() + 1; point != line.end(); ++point)
            canvas.lineTo(*point);
    }
    canvas.setPenWidth(SpinEdit1->textValue());
    canvas.setPenColor(remembered);
}

// The lines that fit the board: on the 5 x 5 board the unit grid (the
// square through the outer pins, then the inner columns, the right edge once
// more, and the inner rows) and every unit square's diagonal from its
// top-left to its bottom-right pin.
void PinboardPanel::Button23Click()
{
    drawGuides(m_kind->guideLines());
    Button24->setEnabled(true);
}

void PinboardPanel::Button24Click()
{
    drawGuides(m_kind->halfLines());
}
