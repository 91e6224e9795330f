#include "app/pinboard_panel.h"

#include "model/measure/area.h"
#include "model/measure/share_picture.h"
#include "widgets/messages.h"

#include <cmath>

namespace {
// The corners the recorded pins go round: a band's first pin is recorded
// twice, and a pin pressed twice in a row is one corner.
std::vector<QPoint> corners(const std::vector<QPoint>& recorded)
{
    std::vector<QPoint> list;
    for (const QPoint& pin : recorded)
        if (list.empty() || list.back() != pin)
            list.push_back(pin);
    if (list.size() > 1 && list.front() == list.back())
        list.pop_back();
    return list;
}

QString decimal(double value)
{
    return QString::number(value, 'f', value == std::floor(value) ? 0 : 1)
        .replace(QLatin1Char('.'), QLatin1Char(','));
}
} // namespace

// On the other boards the recorded figure is measured in the board's unit,
// exactly, as a share of the whole.
void PinboardPanel::measureOtherBoard(const std::vector<QPoint>& recorded)
{
    // Nothing measured is no area, whatever was measured before.
    state.AreaText = Area::oneDecimal(0.0);
    const std::vector<QPoint> figure = corners(recorded);
    const auto area = figure.size() >= 3 ? m_kind->area(figure) : std::nullopt;
    if (!area || area->value() < 1e-9) {
        m_services.messages->message(
            QStringLiteral("Keine aktive Fläche (mehr) vorhanden! There is no area!"));
        return;
    }
    const double value = area->value();
    state.AreaSum = value;
    state.AreaText = decimal(value);
    QString text =
        (area->isRational() ? decimal(value) : QString::fromUtf8("≈ ") + decimal(value)) +
        QStringLiteral(" Einheit/en von %1 möglichen.").arg(m_kind->wholeArea());
    if (const auto share = m_kind->fraction(*area); share && share->denominator > 1)
        text += QStringLiteral(" = %1/%2").arg(share->numerator).arg(share->denominator);
    m_services.messages->messageWithPicture(text, sharePicture(figure));
}

void PinboardPanel::Button25Click()
{
    state.AreaSum = 0;
    // The measurement never complains: whatever fails ends it silently.
    try {
        // A band in progress that has drawn nothing is not on the board.
        const std::vector<QPoint> recorded = recordedBands();
        if (!m_kind->isStandard()) {
            measureOtherBoard(recorded);
            canvas().startRecording();
            state.ClickCount = 0;
            return;
        }
        const Area::Measurement result = Area::measure(recorded);
        state.AreaSum = result.areaSum;
        state.AreaText = result.areaText;
        if (result.hasArea) {
            // The share as the message says it: whole half units of the 16.
            const auto halves = std::llround(*Area::readAreaText(result.areaText) * 2);
            m_services.messages->messageWithPicture(
                result.message, SharePicture::draw(*m_kind, BoardKind::Area{halves, 0, 2}));
        } else
            m_services.messages->message(result.message);
        canvas().startRecording();
        state.ClickCount = 0;
    } catch (const std::exception&) {
    }
}
