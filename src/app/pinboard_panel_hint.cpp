// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"

#include "model/tasks/task_catalogue.h"
#include "widgets/text_box.h"

#include <QRadioButton>
#include <QTextEdit>

// Sets the click count back to zero and replaces the text box's content with the current
// language's hint; under Language::Neither the box stays empty.
void PinboardPanel::Button26Click()
{
    state.ClickCount = 0;
    RichEdit1->clear();
    Image1->setCursor(Qt::ArrowCursor);
    if (language() != Language::Neither)
        appendLines(RichEdit1, TaskCatalogue::hintText(language()));
}
