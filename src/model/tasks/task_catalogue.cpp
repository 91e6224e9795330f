// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tasks/task_catalogue.h"

#include "model/texts/catalogue.h"

namespace TaskCatalogue {

// Keeps the fixed drawing data and German source texts of the preset tasks and the one-stroke
// game. The point lists are built on first use and then handed out by reference, so a pointer from
// task() stays valid until the program ends. target() goes through task(), which searches tasks()
// by code. The text functions pass German source text, under the context "Tasks", to the texts of
// the chosen language and return it as separate lines.
const std::vector<Task>& tasks()
{
    // The vertices lie a few pixels beside the pins and are drawn exactly there.
    static const std::vector<Task> catalogue{
        {1,
         {{53, 43}, {53, 430}, {307, 430}, {307, 300}, {180, 300}, {180, 43}, {53, 43}},
         2.5,
         QT_TRANSLATE_NOOP("Tasks",
                           "Das Feld stellt das Ganze dar.\n"
                           "Zeichne mehrmals 5/8 davon und überprüfe jeweils mit [stimmt es?]!\n"
                           " \n"
                           "Übertrage die Lösungen auf dein Protokollblatt!")},
        {2,
         {{180, 300}, {53, 430}, {307, 430}, {307, 300}, {180, 300}},
         4.5,
         QT_TRANSLATE_NOOP("Tasks",
                           "Das Feld stelllt 3/9 dar.\n"
                           "Zeichne mehrmals ein Ganzes und überprüfe jeweils mit [stimmt es?]!\n"
                           " \n"
                           "Übertrage die Lösungen auf dein Protokollblatt!")},
        {3,
         {{307, 430}, {433, 560}, {565, 560}, {565, 170}, {180, 170}, {307, 300}, {307, 430}},
         1.5,
         QT_TRANSLATE_NOOP("Tasks",
                           "Das Feld stellt das Ganze dar.\n"
                           "Zeichne mehrmals 1/4 davon und überprüfe jeweils mit [stimmt es?]!\n"
                           " \n"
                           "Übertrage die Lösungen auf dein Protokollblatt!")},
    };
    return catalogue;
}

const Task* task(int taskCode)
{
    for (const Task& t : tasks())
        if (t.code == taskCode)
            return &t;
    return nullptr;
}

// The target is the area of the answer, not of the figure. Task 1's L covers 4 squares, and 5/8 of
// 4 is 2.5; task 2's figure covers 1.5 squares as 3/9, so the whole is 4.5. A changed figure needs
// a new target.
std::optional<double> target(int taskCode)
{
    if (const Task* t = task(taskCode))
        return t->target;
    return std::nullopt;
}

// Nine points make eight strokes that draw each edge once, from the bottom left corner to the
// bottom right; reordering them can repeat or lose an edge.
const std::vector<QPoint>& modelHouse()
{
    static const std::vector<QPoint> house{{50, 560},  {150, 560}, {50, 500},
                                           {150, 500}, {100, 430}, {50, 500},
                                           {50, 560},  {150, 500}, {150, 560}};
    return house;
}

QStringList taskText(const Task& task, Language language)
{
    return textsIn(language).lines("Tasks", task.source);
}

// The lines of a single blank survive the split as entries of their own and keep the spacing.
QStringList gameText(Language language)
{
    // German and English both show the text in both languages.
    return textsIn(language)
        .translate("Tasks", " \n"
                            "Zeichne, ohne den Stift abzusetzen, das \"Haus vom Nikolaus\"!.\n"
                            " \n"
                            "Paint the figure in one go!")
        .split(QLatin1Char('\n'));
}

QStringList hintText(Language language)
{
    // Every blank belongs to the text, doubled ones included.
    return textsIn(language)
        .translate(
            "Tasks",
            "Löse die Aufgaben indem du eine einzelne Fläche entsprechender Größe zeichnest.\n"
            "Zeichne nur im Uhrzeigersinn oder nur gegen den Uhrzeigersinn,\n"
            "niemals gemischt! \n"
            "Zusamengesetzte Flächen sind allerdings nicht  überprüfbar. \n"
            "Drücke dann auf  [stimmt es?] um deine Lösung zu überprüfen! \n"
            " \n"
            "PS. Deine Lehrkraft kann dir Aufgaben mit richtiger Feldzahl vorgeben! \n"
            " Viel Erfolg")
        .split(QLatin1Char('\n'));
}
} // namespace TaskCatalogue
