#include "app/pinboard_panel.h"

#include "model/board/pictures.h"
#include "model/errors.h"
#include "model/image/picture_pool.h"
#include "widgets/messages.h"

#include <QTextEdit>

#include <algorithm>
#include <utility>

namespace {
// A snapshot covers the whole board image, one column wider than the photograph.
constexpr QSize kSnapshotSize(601, 601);
} // namespace

void PinboardPanel::CaptureBoard(QImage& snapshot)
{
    const QImage& board = canvas().bitmap();
    const QImage& untouched = Pictures::boardSnapshot();
    // While the board still shows the photograph itself (nothing drawn since
    // the last reset: drawing makes the board a copy of its own), its
    // snapshot is the one built into the program. The start takes one every
    // time, and copying it would fill 1.4 MB of fresh memory.
    if (board.constBits() == Pictures::board().constBits() &&
        board.size() == Pictures::board().size() && untouched.size() == kSnapshotSize) {
        snapshot = untouched;
        return;
    }
    // A snapshot of the very board another snapshot holds shares its pixels:
    // a click on the board and its release capture the same picture.
    const BoardDocument& now = canvas().document();
    const std::pair<QImage*, const BoardDocument*> others[] = {
        {&state.RestoreImage, &state.RestoreDocument},
        {&state.UndoImageA, &state.UndoDocumentA},
        {&state.UndoImageB, &state.UndoDocumentB},
    };
    for (const auto& [image, document] : others) {
        if (image != &snapshot && !image->isNull() && image->size() == kSnapshotSize &&
            document->sameAs(now)) {
            snapshot = *image;
            return;
        }
    }
    // A snapshot whose pixels are shared (the built-in one, or another
    // snapshot's) is replaced, not copied into.
    if (snapshot.size() != kSnapshotSize || snapshot.format() != Canvas::kFormat ||
        !snapshot.isDetached())
        snapshot = PicturePool::blank(kSnapshotSize, Canvas::kFormat);
    // What lies beyond the board's bitmap holds nothing of the board.
    canvas().copyInto(snapshot);
}

void PinboardPanel::RestoreBoard(const QImage& snapshot, const BoardDocument& document)
{
    if (snapshot.isNull())
        throw PinnwerkError(QStringLiteral("Kein Schnappschuss vorhanden"));
    canvas().restore(snapshot, document);
}

void PinboardPanel::Image1MouseUp()
{
    ++state.UndoPhase;
    if (state.UndoPhase == 1) {
        CaptureBoard(state.UndoImageA);
        state.UndoDocumentA = canvas().document();
        state.UndoPointsA = recordedBands();
    }
    if (state.UndoPhase == 2) {
        CaptureBoard(state.UndoImageB);
        state.UndoDocumentB = canvas().document();
        state.UndoPointsB = recordedBands();
        state.UndoPhase = 0;
    }
}

void PinboardPanel::Button16Click()
{
    state.TaskCode = 0;
    const bool fromA = state.UndoPhase == 0;
    try {
        if (fromA)
            RestoreBoard(state.UndoImageA, state.UndoDocumentA);
        else
            RestoreBoard(state.UndoImageB, state.UndoDocumentB);
    } catch (const std::exception&) {
        m_services.messages->message(QStringLiteral("?"));
        return;
    }
    replaceRecording(fromA ? state.UndoPointsA : state.UndoPointsB);
    Image1->invalidate();
    endBand();
}

void PinboardPanel::Button3Click()
{
    // Clearing never complains: whatever fails ends it silently.
    try {
        RichEdit1->clear();
        ResetBoard();
        state.TaskCode = 0;
        state.ClickCount = 0;
        state.UndoPhase = 0;
        Image1->setCursor(Qt::ArrowCursor);
        Button3->hide();
        Button12->show();
        canvas().setPenColor(QColor(0, 0, 255));
    } catch (const std::exception&) {
    }
}

void PinboardPanel::Button12Click()
{
    // Undelete does not end the band in progress: the next press goes on
    // with it, so its entries follow the recording brought back.
    std::vector<QPoint> band;
    if (state.BandStart >= 0)
        band.assign(state.BandPoints.begin() + state.BandStart, state.BandPoints.end());
    const auto keepBand = [this, &band] {
        if (band.empty())
            return;
        state.BandStart = std::int32_t(state.BandPoints.size());
        state.BandPoints.insert(state.BandPoints.end(), band.begin(), band.end());
    };
    if (state.RestoreImage.isNull()) {
        ResetBoard();
        keepBand();
        return;
    }
    RestoreBoard(state.RestoreImage, state.RestoreDocument);
    replaceRecording(state.RestorePoints);
    keepBand();
    Image1->invalidate();
    Button12->hide();
    Button3->show();
}

void PinboardPanel::Image1Click()
{
    // From now on the last deletion can no longer be undone.
    Button12->hide();
    Button3->show();
    CaptureBoard(state.RestoreImage);
    state.RestoreDocument = canvas().document();
    state.RestorePoints = recordedBands();
}
