#include "model/tasks/task_catalogue.h"

namespace TaskCatalogue {
namespace {
QStringList lines(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}
} // namespace

const std::vector<Task>& tasks()
{
    // The vertices lie a few pixels beside the pins and are drawn exactly there.
    static const std::vector<Task> catalogue{
        {1,
         {{53, 43}, {53, 430}, {307, 430}, {307, 300}, {180, 300}, {180, 43}, {53, 43}},
         2.5,
         lines({"Das Feld stellt das Ganze dar.",
                "Zeichne mehrmals 5/8 davon und überprüfe jeweils mit [stimmt es?]!", " ",
                "Übertrage die Lösungen auf dein Protokollblatt!"}),
         lines({"The field shows the whole area.", "Draw 5/8 of it!", " ",
                "Draw the solutions in your paper-protocol!"})},
        {2,
         {{180, 300}, {53, 430}, {307, 430}, {307, 300}, {180, 300}},
         4.5,
         lines({"Das Feld stelllt 3/9 dar.",
                "Zeichne mehrmals ein Ganzes und überprüfe jeweils mit [stimmt es?]!", " ",
                "Übertrage die Lösungen auf dein Protokollblatt!"}),
         lines({"This area ist only 3/9 of the whole area!", "Draw the whole area!", " ",
                "Draw the solutions in your paper-protocol!"})},
        {3,
         {{307, 430}, {433, 560}, {565, 560}, {565, 170}, {180, 170}, {307, 300}, {307, 430}},
         1.5,
         lines({"Das Feld stellt das Ganze dar.",
                "Zeichne mehrmals 1/4 davon und überprüfe jeweils mit [stimmt es?]!", " ",
                "Übertrage die Lösungen auf dein Protokollblatt!"}),
         lines({"The field shows the whole area.", "Draw the area which shows 1/4 of it!", " ",
                "Draw the solutions in your paper-protocol!"})},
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

std::optional<double> target(int taskCode)
{
    if (const Task* t = task(taskCode))
        return t->target;
    return std::nullopt;
}

const std::vector<QPoint>& modelHouse()
{
    static const std::vector<QPoint> house{{50, 560},  {150, 560}, {50, 500},
                                           {150, 500}, {100, 430}, {50, 500},
                                           {50, 560},  {150, 500}, {150, 560}};
    return house;
}

const QStringList& gameText()
{
    static const QStringList text =
        lines({" ", "Zeichne, ohne den Stift abzusetzen, das \"Haus vom Nikolaus\"!.", " ",
               "Paint the figure in one go!"});
    return text;
}

const QStringList& germanHint()
{
    // Every blank belongs to the text, doubled ones included.
    static const QStringList hint = lines({
        "Löse die Aufgaben indem du eine einzelne Fläche entsprechender Größe zeichnest.",
        "Zeichne nur im Uhrzeigersinn oder nur gegen den Uhrzeigersinn,",
        "niemals gemischt! ",
        "Zusamengesetzte Flächen sind allerdings nicht  überprüfbar. ",
        "Drücke dann auf  [stimmt es?] um deine Lösung zu überprüfen! ",
        " ",
        "PS. Deine Lehrkraft kann dir Aufgaben mit richtiger Feldzahl vorgeben! ",
        " Viel Erfolg",
    });
    return hint;
}

const QStringList& englishHint()
{
    static const QStringList hint = lines({
        "Do the tasks by drawing one single area",
        "of the appropriate size. ",
        "Linked areas cannot be checked.",
        "Then click  [check it?] to check your task! ",
        " ",
        " Good luck",
    });
    return hint;
}
} // namespace TaskCatalogue
