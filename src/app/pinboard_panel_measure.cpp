// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"

#include "model/measure/area.h"
#include "model/measure/share_picture.h"
#include "model/texts/catalogue.h"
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

// The measurement's texts, the same in German and English; context "Measure".
const char* const kNoArea =
    QT_TRANSLATE_NOOP("Measure", "Keine aktive Fläche (mehr) vorhanden! There is no area!");
const char* const kAreaOf = QT_TRANSLATE_NOOP("Measure", "%1 Einheit/en von %2 möglichen.");

// An area as the language writes it: German and English always with the
// decimal comma of the area texts.
QString shownDecimal(double value, const Texts& texts)
{
    if (texts.language() == Language::German || texts.language() == Language::English ||
        texts.language() == Language::Neither)
        return decimal(value);
    return texts.decimal(value, value == std::floor(value) ? 0 : 1);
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
        m_services.messages->message(textsIn(language()).translate("Measure", kNoArea));
        return;
    }
    const double value = area->value();
    state.AreaSum = value;
    state.AreaText = decimal(value);
    const Texts texts = textsIn(language());
    QString text =
        texts.translate("Measure", kAreaOf)
            .arg(area->isRational() ? shownDecimal(value, texts)
                                    : QString::fromUtf8("≈ ") + shownDecimal(value, texts),
                 texts.number(m_kind->wholeArea()));
    if (const auto share = m_kind->fraction(*area); share && share->denominator > 1)
        text += QStringLiteral(" = %1/%2")
                    .arg(texts.number(share->numerator), texts.number(share->denominator));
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
        const Texts texts = textsIn(language());
        if (result.hasArea) {
            // The share as the message says it: whole half units of the 16.
            const auto halves = std::llround(*Area::readAreaText(result.areaText) * 2);
            const QString amount = texts.language() == Language::German ||
                                           texts.language() == Language::English ||
                                           texts.language() == Language::Neither
                                       ? result.areaText
                                       : shownDecimal(halves / 2.0, texts);
            m_services.messages->messageWithPicture(
                texts.translate("Measure", kAreaOf).arg(amount, texts.number(16)),
                SharePicture::draw(*m_kind, BoardKind::Area{halves, 0, 2}));
        } else
            m_services.messages->message(texts.translate("Measure", kNoArea));
        canvas().startRecording();
        state.ClickCount = 0;
    } catch (const std::exception&) {
    }
}
