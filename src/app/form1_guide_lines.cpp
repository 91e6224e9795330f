#include "app/form1.h"

#include <QSpinBox>

#include <initializer_list>

namespace {
using Polyline = std::initializer_list<QPoint>;

// The unit grid: the square through the outer pins, then the inner columns
// (and the right edge once more) and the inner rows.
const Polyline kGrid[] = {
    {{53, 43}, {53, 559}, {569, 559}, {569, 43}, {53, 43}},
    {{182, 43}, {182, 559}},
    {{311, 43}, {311, 559}},
    {{440, 43}, {440, 559}},
    {{569, 43}, {569, 559}},
    {{53, 172}, {569, 172}},
    {{53, 301}, {569, 301}},
    {{53, 430}, {569, 430}},
};

// Every unit square cut from its top-left to its bottom-right pin.
const Polyline kDiagonals[] = {
    {{53, 43}, {569, 559}},  {{182, 43}, {569, 430}}, {{311, 43}, {569, 301}},
    {{440, 43}, {569, 172}}, {{53, 172}, {440, 559}}, {{53, 301}, {311, 559}},
    {{53, 430}, {182, 559}},
};

// Thin black lines; the band pen comes back as it was, its width as the
// spin box shows.
template <size_t N> void drawGuides(TForm1& form, const Polyline (&lines)[N])
{
    Board& canvas = form.canvas();
    const QColor remembered = canvas.penColor();
    canvas.setPenWidth(1);
    form.endBand();
    const LineKindScope guides(canvas, Board::Kind::GuideLine);
    canvas.setPenColor(Qt::black);
    for (const Polyline& line : lines) {
        canvas.moveTo(*line.begin());
        for (auto point = line.begin() + 1; point != line.end(); ++point)
            form.Image1->invalidate(canvas.lineTo(*point));
    }
    canvas.setPenWidth(form.SpinEdit1->textValue());
    canvas.setPenColor(remembered);
}
} // namespace

void TForm1::Button23Click()
{
    drawGuides(*this, kGrid);
    Button24->setEnabled(true);
}

void TForm1::Button24Click()
{
    drawGuides(*this, kDiagonals);
}
