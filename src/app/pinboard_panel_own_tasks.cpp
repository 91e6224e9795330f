// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"

#include "app/own_tasks_window.h"
#include "model/errors.h"
#include "model/texts/catalogue.h"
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
    QImage picture(Image1->boardRect().size(), Canvas::kFormat);
    canvas().copyInto(picture);
    return picture;
}

// The task is open; a store that cannot keep its board for the next start
// says so, and the open stays whole.
void PinboardPanel::keepOpenedBoardKind(const BoardKind& kind)
{
    try {
        BoardKind::store(kind);
    } catch (const std::exception& e) {
        m_services.messages->error(withFullStop(textsIn(language()).error(e)));
    }
}

void PinboardPanel::openOntoBoard(const QImage& picture, const BoardKind& kind)
{
    // The task opens on the board it was drawn on; its picture is the board.
    const bool otherKind = &kind != m_kind;
    if (otherKind)
        adoptBoardKind(kind);
    canvas().setBitmap(picture);
    m_ownTarget.reset();
    if (otherKind)
        keepOpenedBoardKind(kind);
}

OwnTaskFile::Task PinboardPanel::ownTask() const
{
    OwnTaskFile::Task task;
    task.kind = m_kind;
    task.text = RichEdit1->toPlainText();
    task.document = canvas().document();
    if (state.TaskCode == kOwnTaskCode)
        task.target = m_ownTarget;
    return task;
}

void PinboardPanel::openTaskOntoBoard(const OwnTaskFile::Task& task)
{
    const bool otherKind = task.kind != m_kind;
    if (otherKind)
        adoptBoardKind(*task.kind);
    // A teacher's bands are the task's figure; a pupil's stay bands. What
    // was recorded before the open is gone, as with any opened picture.
    canvas().show(task.role == OwnTaskFile::Role::TeachersFigure
                      ? OwnTaskFile::asTaskFigure(task.document)
                      : task.document);
    canvas().startRecording();
    // A task that asks something is judged by "stimmt es?"; any other
    // leaves the task code as opening always did.
    m_ownTarget = task.target;
    if (task.target)
        state.TaskCode = kOwnTaskCode;
    if (otherKind)
        keepOpenedBoardKind(*task.kind);
}

void PinboardPanel::setTextBoxText(const QString& text)
{
    RichEdit1->setPlainText(text);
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
