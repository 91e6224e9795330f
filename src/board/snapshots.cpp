#include "app/form1.h"

#include "board/pictures.h"
#include "platform/errors.h"
#include "platform/messages.h"

#include <QTextEdit>

#include <algorithm>

namespace {
// A snapshot covers the whole board image, one column wider than the photograph.
constexpr QSize kSnapshotSize(601, 601);

void fillOutside(QImage& snapshot, QSize covered)
{
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < snapshot.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(snapshot.scanLine(y));
        const int from = y < covered.height() ? covered.width() : 0;
        std::fill(row + from, row + snapshot.width(), white);
    }
}
} // namespace

void TForm1::CaptureBoard(QImage& snapshot)
{
    const QImage& board = canvas().bitmap();
    const QImage& untouched = Pictures::boardSnapshot();
    // While the board still shows the photograph itself (nothing drawn since
    // the last reset: drawing makes the board a copy of its own), its
    // snapshot is the one built into the program. The start takes one every
    // time, and copying it would fill 1.4 MB of fresh memory.
    if (board.constBits() == Pictures::board().constBits() && board.size() == Pictures::board().size() &&
        untouched.size() == kSnapshotSize) {
        snapshot = untouched;
        return;
    }
    // A snapshot that still is the built-in one is replaced, not copied into.
    if (snapshot.size() != kSnapshotSize || snapshot.format() != Canvas::kFormat ||
        snapshot.constBits() == untouched.constBits())
        snapshot = QImage(kSnapshotSize, Canvas::kFormat);
    copyPixels(board, snapshot);
    // What lies beyond the board's bitmap holds nothing of the board.
    fillOutside(snapshot, board.size().boundedTo(kSnapshotSize));
}

void TForm1::RestoreBoard(const QImage& snapshot)
{
    if (snapshot.isNull())
        throw PinnwerkError(QStringLiteral("Kein Schnappschuss vorhanden"));
    copyPixels(snapshot, canvas().bitmap());
}

void TForm1::Image1MouseUp()
{
    ++state.UndoPhase;
    if (state.UndoPhase == 1) {
        CaptureBoard(state.UndoImageA);
        state.UndoPointsA = recordedBands();
    }
    if (state.UndoPhase == 2) {
        CaptureBoard(state.UndoImageB);
        state.UndoPointsB = recordedBands();
        state.UndoPhase = 0;
    }
}

void TForm1::Button16Click()
{
    state.TaskCode = 0;
    const bool fromA = state.UndoPhase == 0;
    try {
        RestoreBoard(fromA ? state.UndoImageA : state.UndoImageB);
    } catch (const std::exception&) {
        m_services.messages->message(QStringLiteral("?"));
        return;
    }
    replaceRecording(fromA ? state.UndoPointsA : state.UndoPointsB);
    Image1->invalidate();
    endBand();
}

void TForm1::Button3Click()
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

void TForm1::Button12Click()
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
    RestoreBoard(state.RestoreImage);
    replaceRecording(state.RestorePoints);
    keepBand();
    Image1->invalidate();
    Button12->hide();
    Button3->show();
}

void TForm1::Image1Click()
{
    // From now on the last deletion can no longer be undone.
    Button12->hide();
    Button3->show();
    CaptureBoard(state.RestoreImage);
    state.RestorePoints = recordedBands();
}
