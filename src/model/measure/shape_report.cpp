// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measure/shape_report.h"

#include "model/board/board_kind.h"
#include "model/measure/band_geometry.h"
#include "model/measure/shape_pins.h"
#include "model/measure/shape_properties.h"

namespace ShapeReport {

// Puts together the text about a picked band. measurement() passes on the board's own report and,
// for a band that crosses itself, swaps its first line for a sentence; details() describes the
// shape and then the pins. Both ask ShapeProperties only when the band is snapped, since the shape
// is worked out from pins.
QString measurement(const BoardDocument::Band& band, const BoardKind& kind, TextLanguage german)
{
    const QString report = BandGeometry::report(band, kind, german.language);
    const auto properties = band.snapped ? ShapeProperties::of(kind, band.vertices) : std::nullopt;
    if (!properties || properties->outline != ShapeProperties::Outline::Crossing)
        return report;
    // The perimeter as the board writes it, without the area before it.
    return (german.texts().translate(
               "Shapes", "Das Band kreuzt sich selbst: Seine Fläche lässt sich nicht wie die "
                         "einer Figur angeben.")) +
           report.mid(report.indexOf(QLatin1Char('\n')));
}

QString details(const BoardDocument::Band& band, const BoardKind& kind, TextLanguage german,
                bool withPick)
{
    if (!band.snapped)
        return QString();
    const auto properties = ShapeProperties::of(kind, band.vertices);
    if (!properties)
        return QString();
    QString text = ShapeProperties::report(*properties, german);
    // The pins are an addition: when count gives nothing, the text ends with the lines about the
    // shape.
    if (const auto pins = ShapePins::count(kind, band.vertices))
        text += QLatin1Char('\n') + ShapePins::report(kind, *pins, german, withPick);
    return text;
}

} // namespace ShapeReport
