#include "app/form1.h"

#include "measure/area.h"
#include "platform/messages.h"

void TForm1::Button25Click()
{
    state.AreaSum = 0;
    // The measurement never complains: whatever fails ends it silently.
    try {
        // A band in progress that has drawn nothing is not on the board.
        const Area::Measurement result = Area::measure(recordedBands());
        state.AreaSum = result.areaSum;
        state.AreaText = result.areaText;
        m_services.messages->message(result.message);
        replaceRecording();
        state.ClickCount = 0;
    } catch (const std::exception&) {
    }
}
