// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"

#include "model/board/pictures.h"
#include "model/errors.h"
#include "model/image/picture_pool.h"
#include "model/texts/catalogue.h"
#include "widgets/messages.h"

#include <QTextEdit>

#include <algorithm>
#include <utility>

namespace {
// A snapshot covers the whole board image, one column wider than the photograph.
constexpr QSize kSnapshotSize(601, 601);
} // namespace

void PinboardPanel::CaptureBoard(BoardSnapshot& snapshot)
{
    snapshot.moment = currentMoment();
    QImage& pixels = snapshot.pixels;
    const QImage& board = canvas().bitmap();
    const QImage& untouched = Pictures::boardSnapshot();
    // While the board still shows the photograph itself (nothing drawn since
    // the last reset: drawing makes the board a copy of its own), its
    // snapshot is the one built into the program. The start takes one every
    // time, and copying it would fill 1.4 MB of fresh memory.
    if (board.constBits() == Pictures::board().constBits() &&
        board.size() == Pictures::board().size() && untouched.size() == kSnapshotSize) {
        pixels = untouched;
        return;
    }
    // A snapshot of the very board another snapshot holds shares its pixels:
    // a click on the board and its release capture the same picture.
    const BoardDocument& now = canvas().document();
    for (const BoardSnapshot* other : {&state.RestoreImage, &state.UndoImageA, &state.UndoImageB}) {
        if (other != &snapshot && !other->isNull() && other->pixels.size() == kSnapshotSize &&
            other->moment && other->moment->document.sameAs(now)) {
            pixels = other->pixels;
            return;
        }
    }
    // A snapshot whose pixels are shared (the built-in one, or another
    // snapshot's) is replaced, not copied into.
    if (pixels.size() != kSnapshotSize || pixels.format() != Canvas::kFormat ||
        !pixels.isDetached())
        pixels = PicturePool::blank(kSnapshotSize, Canvas::kFormat);
    // What lies beyond the board's bitmap holds nothing of the board.
    canvas().copyInto(pixels);
}

void PinboardPanel::RestoreBoard(const BoardSnapshot& snapshot)
{
    if (snapshot.isNull())
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "Kein Schnappschuss vorhanden"));
    // The snapshot's board comes back with its picture: its pins, and what
    // is measured by its rules.
    // A band in progress cannot go on across boards: its next pin would be
    // joined to a pin of the other board.
    if (snapshot.moment && snapshot.moment->kind != m_kind) {
        adoptBoardKind(*snapshot.moment->kind);
        endBand();
    }
    canvas().restore(snapshot.pixels,
                     snapshot.moment ? snapshot.moment->document : BoardDocument());
}

void PinboardPanel::Image1MouseUp()
{
    ++state.UndoPhase;
    if (state.UndoPhase == 1)
        CaptureBoard(state.UndoImageA);
    if (state.UndoPhase == 2) {
        CaptureBoard(state.UndoImageB);
        state.UndoPhase = 0;
    }
}

void PinboardPanel::Button16Click()
{
    state.TaskCode = 0;
    const BoardKind* const kind = m_kind;
    try {
        RestoreBoard(state.UndoPhase == 0 ? state.UndoImageA : state.UndoImageB);
    } catch (const std::exception&) {
        m_services.messages->message(textsIn(language()).translate("Messages", "?"));
        return;
    }
    endBand();
    storeBoardKind(kind);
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
    if (state.RestoreImage.isNull()) {
        ResetBoard();
        return;
    }
    const BoardKind* const kind = m_kind;
    RestoreBoard(state.RestoreImage);
    Button12->hide();
    Button3->show();
    storeBoardKind(kind);
}

void PinboardPanel::Image1Click()
{
    // From now on the last deletion can no longer be undone.
    Button12->hide();
    Button3->show();
    CaptureBoard(state.RestoreImage);
}
