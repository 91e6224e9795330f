#include "app/pinboard_panel.h"

#include "app/own_tasks_window.h"
#include "model/errors.h"
#include "widgets/messages.h"

#include <QGuiApplication>
#include <QRadioButton>
#include <QTextEdit>

void PinboardPanel::Button18Click()
{
    Form2->show();
    // The offscreen platform (tests, screenshots) has no stacking to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        Form2->raise();
    Form2->activateWindow();
}

QImage PinboardPanel::boardPicture() const
{
    // A bitmap of the board image's size: where the board's own bitmap is
    // narrower (the photograph), it is white.
    QImage picture(Image1->size(), Canvas::kFormat);
    canvas().copyInto(picture);
    return picture;
}

void PinboardPanel::openOntoBoard(const QImage& picture, const BoardKind& kind)
{
    // The task opens on the board it was drawn on; its picture is the board.
    const bool otherKind = &kind != m_kind;
    if (otherKind)
        adoptBoardKind(kind);
    canvas().setBitmap(picture);
    replaceRecording(); // the bands drawn before are gone
    // The task is open; a store that cannot keep its board for the next
    // start says so, and the open goes on to its end.
    if (otherKind) {
        try {
            BoardKind::store(kind);
        } catch (const std::exception& e) {
            m_services.messages->error(withFullStop(errorText(e)));
        }
    }
}

void PinboardPanel::endBandForOwnTask()
{
    endBand();
    canvas().setPenWidth(3);
    canvas().setPenColor(QColor(163, 73, 164));
    setSpinValue(3);
}

Language PinboardPanel::language() const
{
    if (RadioButton1->isChecked())
        return Language::German;
    if (RadioButton2->isChecked())
        return Language::English;
    if (m_otherLanguage && !RadioButton5->isChecked() && !RadioButton6->isChecked())
        return *m_otherLanguage;
    return Language::Neither;
}

void PinboardPanel::clearTextBox()
{
    RichEdit1->clear();
}
