#include "app/form1.h"

#include "measure/area.h"
#include "platform/messages.h"

void TForm1::Button25Click()
{
    state.AreaSum = 0;
    // The measurement never complains: whatever fails ends it silently.
    try {
        const Area::Measurement result = Area::measure(state.BandPoints);
        state.AreaSum = result.areaSum;
        state.AreaText = result.areaText;
        m_services.messages->message(result.message);
        state.BandPoints.clear();
        state.ClickCount = 0;
    } catch (const std::exception&) {
    }
}
