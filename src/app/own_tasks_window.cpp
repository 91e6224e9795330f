// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/own_tasks_window.h"

#include "model/board/board_kind.h"
#include "model/board/pictures.h"
#include "model/errors.h"
#include "model/image/bitmap_file.h"
#include "model/tasks/task_target.h"
#include "model/texts/catalogue.h"
#include "widgets/dialogs.h"
#include "widgets/focus_frame.h"
#include "widgets/messages.h"
#include "widgets/mirrored_places.h"
#include "widgets/window_font.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTextEdit>

#include <cstdio>

namespace {
const QString kFolderName = QStringLiteral("meineAufgaben");

// The memo lines; the blanks at their ends belong to the text.
const char* const kMemo1Lines[] = {
    "Um eigene Aufgaben zu erstellen, muss zu-",
    "nächst eine Aufgabe gezeichnet und der ",
    "Aufgabentext mittels Eingabefeld und Schalter ",
    "hinzugefügt werden. Dann hier abspeichern!",
    "Lösungen gibt es nicht, es sei denn, sie",
    "werden mit dem Namen \"LöAufg1\" oder ähnlich",
    "abgespeichert, so wie die Aufgaben selbst.   ",
    "Viel Erfolg",
};
// The memo's text for the other languages, which wrap it in the memo.
const char* const kMemoText = QT_TRANSLATE_NOOP(
    "OwnTasks", "Um eigene Aufgaben zu erstellen, zeichne zuerst eine Aufgabe. Schreibe den "
                "Aufgabentext in das Eingabefeld und füge ihn mit dem Schalter hinzu. Dann hier "
                "abspeichern! Lösungen gibt es nicht, es sei denn, sie werden mit dem Namen "
                "\"LöAufg1\" oder ähnlich abgespeichert, so wie die Aufgaben selbst. Viel Erfolg");
const char* const kMemo2Lines[] = {
    "To create own tasks just draw the lines to the ",
    "canvas, type the text into the textbox and add ",
    "it to the drawing.",
    "Then come back here and save your task.",
};

struct WindowTexts {
    const char* caption;
    const char* save;
    const char* open;
    const char* teacher;
    const char* teacherTip;
};
// In German; context "OwnTasks".
const WindowTexts kWindowTexts = {
    QT_TRANSLATE_NOOP("OwnTasks", "eigene Aufgaben"), QT_TRANSLATE_NOOP("OwnTasks", "speichern"),
    QT_TRANSLATE_NOOP("OwnTasks", "öffnen"), QT_TRANSLATE_NOOP("OwnTasks", "Lehrer"),
    QT_TRANSLATE_NOOP("OwnTasks",
                      "Angehakt: Die Bänder werden als Figur der Aufgabe gespeichert, wie bei "
                      "Aufgabe 1 bis 3.\n"
                      "Nicht angehakt: Die Bänder bleiben Bänder, die man wieder bewegen und "
                      "messen kann.")};

// The target's fields and the series' row.
struct TargetTexts {
    const char* area;
    const char* units;
    const char* share;
    const char* areaTip;
    const char* perimeter;
    const char* perimeterTip;
    const char* corners;
    const char* anyCorners;
    const char* closed;
    const char* previous;
    const char* next;
    const char* position; // %1 the task, %2 the series' tasks
    const char* printWorksheet;
    const char* worksheetPdf;
};
// In German; context "OwnTasks".
const TargetTexts kTargetTexts = {
    QT_TRANSLATE_NOOP("OwnTasks", "Fläche:"),
    QT_TRANSLATE_NOOP("OwnTasks", "Einheiten"),
    QT_TRANSLATE_NOOP("OwnTasks", "Anteil des Bretts"),
    QT_TRANSLATE_NOOP("OwnTasks", "Was die Aufgabe fragt, zum Beispiel 4 oder 2,5 Einheiten oder "
                                  "3/8 des Bretts; leer: nicht gefragt."),
    QT_TRANSLATE_NOOP("OwnTasks", "Umfang:"),
    QT_TRANSLATE_NOOP("OwnTasks", "Zum Beispiel 8 oder 2 + 2·√2; leer: nicht gefragt."),
    QT_TRANSLATE_NOOP("OwnTasks", "Ecken:"),
    QT_TRANSLATE_NOOP("OwnTasks", "egal"),
    QT_TRANSLATE_NOOP("OwnTasks", "geschlossenes Band"),
    QT_TRANSLATE_NOOP("OwnTasks", "vorige Aufgabe"),
    QT_TRANSLATE_NOOP("OwnTasks", "nächste Aufgabe"),
    QT_TRANSLATE_NOOP("OwnTasks", "Aufgabe %1 von %2"),
    QT_TRANSLATE_NOOP("OwnTasks", "Arbeitsblatt drucken"),
    QT_TRANSLATE_NOOP("OwnTasks", "Arbeitsblatt als PDF"),
};
// The window's height with nothing below its buttons, and what each of the
// lower parts adds.
constexpr int kBaseHeight = 178;
constexpr int kTargetHeight = 86;
constexpr int kSeriesHeight = 60;

// What a failed open tells, in each language; %1 is the file.
struct OpenFailureTexts {
    const char* notAPicture;
    const char* tooLarge;
    const char* missing;
    const char* unreadable;
};
const OpenFailureTexts kFailures = {
    QT_TRANSLATE_NOOP("OwnTasks", "Die Datei „%1“ ist kein Bild, das Pinnwerk öffnen kann."),
    QT_TRANSLATE_NOOP("OwnTasks", "Das Bild „%1“ ist zu groß, Pinnwerk kann es nicht öffnen."),
    QT_TRANSLATE_NOOP("OwnTasks", "Die Datei „%1“ ist nicht mehr da."),
    QT_TRANSLATE_NOOP("OwnTasks", "Die Datei „%1“ darf nicht gelesen werden."),
};

const char* failureText(const OpenFailureTexts& texts, BitmapFile::OpenFailure failure)
{
    switch (failure) {
    case BitmapFile::OpenFailure::TooLarge:
        return texts.tooLarge;
    case BitmapFile::OpenFailure::Missing:
        return texts.missing;
    case BitmapFile::OpenFailure::Unreadable:
        return texts.unreadable;
    case BitmapFile::OpenFailure::NotAPicture:
        break;
    }
    return texts.notAPicture;
}

// The dialogs' filters, written as "description|pattern|..." and handed to
// Qt as "description (pattern);;...". The open dialog's is translated.
const QString kSaveFilter = QStringLiteral(" .bmp| *.bmp");
const char* const kOpenFilter = QT_TRANSLATE_NOOP("OwnTasks", "meine Aufgabe als .bmp| *.bmp");

QString qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    return entries.join(QStringLiteral(";;"));
}

QString joinLines(const char* const* lines, size_t count)
{
    QStringList all;
    for (size_t i = 0; i < count; ++i)
        all << QString::fromUtf8(lines[i]);
    return all.join(QLatin1Char('\n'));
}

QPlainTextEdit* memo(QWidget* parent, const char* name, const QString& text, bool wrap)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(8, 8, 297, 137);
    box->setFont(windowFont(13));
    box->setPlainText(text);
    box->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control, as in any dialog box.
    box->setTabChangesFocus(true);
    return box;
}

bool usableFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}
} // namespace

QString ownTaskFolder(const QString& programFolder, const QString& documentsFolder)
{
    QStringList tried;
    for (const QString& base : {programFolder, documentsFolder}) {
        if (base.isEmpty())
            continue;
        const QString folder = base + kFolderName;
        if (usableFolder(folder))
            return folder;
        tried << QDir::toNativeSeparators(folder);
    }
    throw PinnwerkError::catalogued(
        QT_TRANSLATE_NOOP(
            "Errors", "E/A-Fehler: der Ordner für eigene Aufgaben kann nicht angelegt werden (%1)"),
        {tried.join(QStringLiteral(", "))});
}

OwnTasksWindow::OwnTasksWindow(OwnTasksHost* host, const Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), Form1(host), m_services(services)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Eigene Aufgaben"));
    resize(315, 178);
    setFont(windowFont(11));
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, windowPalette.color(QPalette::Button));
    setPalette(windowPalette);
    setAutoFillBackground(true);
    FormCreate();
}

void OwnTasksWindow::setVisible(bool visible)
{
    // The controls are made when the window is first shown: until then
    // nothing shows them, and making them (two text boxes laid out in a
    // font of their own) would only lengthen the program's start.
    if (visible)
        ensureControls();
    QWidget::setVisible(visible);
}

void OwnTasksWindow::ensureControls()
{
    if (Image1)
        return;
    // The picture at its own size from the top-left corner, not stretched.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap::fromImage(Pictures::background()));
    Image1->setGeometry(rect());

    Memo1 = memo(this, "Memo1", joinLines(kMemo1Lines, std::size(kMemo1Lines)), false);
    Memo2 = memo(this, "Memo2", joinLines(kMemo2Lines, std::size(kMemo2Lines)), true);
    Memo2->hide();

    const auto button = [this](const char* name, int x, int width, const char* caption) {
        auto* control = new QPushButton(QString::fromUtf8(caption), this);
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(x, 152, width, 25);
        control->setAutoDefault(false);
        return control;
    };
    Button1 = button("Button1", 8, 75, "speichern");
    Button3 = button("Button3", 136, 33, "OK");
    Button2 = button("Button2", 232, 75, "öffnen");
    // In the free space between "OK" and "öffnen".
    CheckBox1 = new QCheckBox(QString::fromUtf8(kWindowTexts.teacher), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(172, 154, 58, 21);
    // On the face colour of the buttons beside it, legible over the picture.
    CheckBox1->setAutoFillBackground(true);
    QPalette face = CheckBox1->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    CheckBox1->setPalette(face);
    CheckBox1->setToolTip(QString::fromUtf8(kWindowTexts.teacherTip));

    // Below the buttons, while "Lehrer" is ticked: what the task asks.
    const auto label = [this](const char* name, QRect where) {
        auto* text = new QLabel(this);
        text->setObjectName(QString::fromLatin1(name));
        text->setGeometry(where);
        text->setAutoFillBackground(true);
        QPalette face = text->palette();
        face.setColor(QPalette::Window, face.color(QPalette::Button));
        text->setPalette(face);
        return text;
    };
    AreaLabel = label("AreaLabel", QRect(8, 184, 64, 23));
    AreaEdit = new QLineEdit(this);
    AreaEdit->setObjectName(QStringLiteral("AreaEdit"));
    AreaEdit->setGeometry(76, 184, 70, 23);
    AreaKindBox = new QComboBox(this);
    AreaKindBox->setObjectName(QStringLiteral("AreaKindBox"));
    AreaKindBox->setGeometry(150, 184, 157, 23);
    AreaKindBox->addItems({QString(), QString()});
    PerimeterLabel = label("PerimeterLabel", QRect(8, 211, 64, 23));
    PerimeterEdit = new QLineEdit(this);
    PerimeterEdit->setObjectName(QStringLiteral("PerimeterEdit"));
    PerimeterEdit->setGeometry(76, 211, 110, 23);
    CornersLabel = label("CornersLabel", QRect(190, 211, 56, 23));
    CornersBox = new QSpinBox(this);
    CornersBox->setObjectName(QStringLiteral("CornersBox"));
    CornersBox->setGeometry(248, 211, 59, 23);
    CornersBox->setRange(0, 99);
    ClosedBox = new QCheckBox(this);
    ClosedBox->setObjectName(QStringLiteral("ClosedBox"));
    ClosedBox->setGeometry(76, 238, 231, 21);
    AreaLabel->setBuddy(AreaEdit);
    PerimeterLabel->setBuddy(PerimeterEdit);
    CornersLabel->setBuddy(CornersBox);

    // Below those, the series of the task opened or saved last.
    PreviousButton = button("PreviousButton", 8, 100, "vorige Aufgabe");
    SeriesLabel = label("SeriesLabel", QRect(110, 0, 95, 25));
    SeriesLabel->setAlignment(Qt::AlignCenter);
    NextButton = button("NextButton", 207, 100, "nächste Aufgabe");
    PrintWorksheetButton = button("PrintWorksheetButton", 8, 148, "Arbeitsblatt drucken");
    WorksheetPdfButton = button("WorksheetPdfButton", 159, 148, "Arbeitsblatt als PDF");
    applyTargetTexts(Language::German);
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { arrangeRows(); });
    arrangeRows();

    new FocusFrame(this); // over the controls, so made after them
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Memo1);
    setTabOrder(Memo1, Button3);
    setTabOrder(Button3, Memo2);
    setTabOrder(Memo2, CheckBox1);
    setTabOrder(CheckBox1, AreaEdit);
    setTabOrder(AreaEdit, AreaKindBox);
    setTabOrder(AreaKindBox, PerimeterEdit);
    setTabOrder(PerimeterEdit, CornersBox);
    setTabOrder(CornersBox, ClosedBox);
    setTabOrder(ClosedBox, PreviousButton);
    setTabOrder(PreviousButton, NextButton);
    setTabOrder(NextButton, PrintWorksheetButton);
    setTabOrder(PrintWorksheetButton, WorksheetPdfButton);

    using Handler = void (OwnTasksWindow::*)();
    for (auto [control, handler] :
         {std::pair{Button1, &OwnTasksWindow::Button1Click},
          std::pair{Button2, &OwnTasksWindow::Button2Click},
          std::pair{Button3, &OwnTasksWindow::Button3Click},
          std::pair{PreviousButton, &OwnTasksWindow::PreviousButtonClick},
          std::pair{NextButton, &OwnTasksWindow::NextButtonClick},
          std::pair{PrintWorksheetButton, &OwnTasksWindow::PrintWorksheetButtonClick},
          std::pair{WorksheetPdfButton, &OwnTasksWindow::WorksheetPdfButtonClick}}) {
        const Handler run = handler;
        connect(control, &QPushButton::clicked, this,
                [this, run] { Form1->runGuarded([this, run] { (this->*run)(); }); });
    }
    followDirection();
}

void OwnTasksWindow::followDirection()
{
    if (!Image1)
        return;
    const int within = rightToLeft(Form1->language()) ? width() : 0;
    if (within == m_mirroredWithin)
        return;
    // Back to the places for left to right, then mirrored within the width now.
    if (m_mirroredWithin)
        mirrorPlaces(this, m_mirroredWithin, Image1);
    if (within)
        mirrorPlaces(this, within, Image1);
    m_mirroredWithin = within;
    // The picture stays at the top-left corner, not mirrored with them.
    Image1->setAlignment(within ? Qt::AlignLeft | Qt::AlignTop | Qt::AlignAbsolute
                                : Qt::AlignLeft | Qt::AlignTop);
}

void OwnTasksWindow::FormCreate()
{
    QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    ProgramFolder = folder;
}

void OwnTasksWindow::FormActivate()
{
    const Language language = Form1->language();
    const auto apply = [this, language](QPlainTextEdit* memoShown) {
        const Texts texts = textsIn(language);
        setWindowTitle(texts.translate("OwnTasks", kWindowTexts.caption));
        memoShown->show();
        Button1->setText(texts.translate("OwnTasks", kWindowTexts.save));
        Button2->setText(texts.translate("OwnTasks", kWindowTexts.open));
        CheckBox1->setText(texts.translate("OwnTasks", kWindowTexts.teacher));
        CheckBox1->setToolTip(texts.translate("OwnTasks", kWindowTexts.teacherTip));
        applyTargetTexts(language);
    };
    if (language == Language::German)
        apply(Memo1);
    else if (language != Language::Neither) {
        // The English memo, which wraps its lines, speaks the other languages too.
        const QString text = language == Language::English
                                 ? joinLines(kMemo2Lines, std::size(kMemo2Lines))
                                 : textsIn(language).translate("OwnTasks", kMemoText);
        if (Memo2->toPlainText() != text)
            Memo2->setPlainText(text);
        apply(Memo2);
    }
    followDirection();
    Button3->setFocus(Qt::ActiveWindowFocusReason);
}

void OwnTasksWindow::FormHide()
{
    if (!Memo1)
        return; // never shown
    Memo1->hide();
    Memo2->hide();
}

QString OwnTasksWindow::taskFolder() const
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty())
        documents = QDir::toNativeSeparators(documents) + QDir::separator();
    return ::ownTaskFolder(ProgramFolder, documents);
}

void OwnTasksWindow::Button1Click()
{
    // What a teacher's task asks is read first: entries that make no target
    // say why, and nothing is saved.
    std::optional<OwnTaskFile::Target> target;
    const bool teacher = CheckBox1 && CheckBox1->isChecked();
    if (teacher) {
        const Language language = Form1->language();
        TaskTarget::Entries entries;
        entries.area = AreaEdit->text();
        entries.share = AreaKindBox->currentIndex() == 1;
        entries.perimeter = PerimeterEdit->text();
        entries.corners = CornersBox->value();
        entries.closed = ClosedBox->isChecked();
        const TaskTarget::Reading reading =
            TaskTarget::read(entries, Form1->ownTaskBoard(), language);
        if (!reading.problem.isEmpty()) {
            m_services.messages->message(reading.problem);
            return;
        }
        target = reading.target;
    }
    const QString folder = taskFolder();
    const QString name = m_services.dialogs->saveFileName(
        this, {folder, QStringLiteral("bmp"), qtFilter(kSaveFilter), QString(), false});
    if (!name.isEmpty()) {
        // The file keeps the kind of board in header fields every bitmap
        // reader skips, so that the task opens on the board it was drawn on,
        // and after its pixels the bands, the text and who made them.
        QByteArray file = BitmapFile::encodeBmp24(Form1->boardPicture());
        BoardKind::markBitmapFile(file, Form1->ownTaskBoard());
        OwnTaskFile::Task task = Form1->ownTask();
        task.role = teacher ? OwnTaskFile::Role::TeachersFigure : OwnTaskFile::Role::PupilsBands;
        // A teacher sets the target; a pupil's own work keeps the one of the
        // task it answers.
        if (teacher)
            task.target = target;
        if (OwnTaskFile::needsBlock(task))
            file = OwnTaskFile::write(file, task);
        BitmapFile::saveFile(file, name, errorLanguage(Form1->language()));
        followSeries(name);
    }
    hide();
}

namespace {
// The kind of board a file was drawn on: marked in a bitmap's header, the
// 5 x 5 board for every other file.
const BoardKind& boardOfFile(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return BoardKind::standard();
    return BoardKind::ofBitmapFile(file.read(14));
}
} // namespace

void OwnTasksWindow::Button2Click()
{
    const QString folder = taskFolder();
    QString name;
    try {
        name = m_services.dialogs->openFileName(
            this, {folder, QStringLiteral("bmp"),
                   qtFilter(textsIn(Form1->language()).translate("OwnTasks", kOpenFilter)),
                   QString(), false});
    } catch (...) {
        // Any other error ends the open quietly; the text box is cleared all
        // the same, as after a cancelled dialog.
        Form1->clearTextBox();
        return;
    }
    openFile(name);
}

void OwnTasksWindow::openFile(const QString& name)
{
    OwnTaskFile::Reading reading;
    try {
        if (!name.isEmpty()) {
            auto failure = BitmapFile::OpenFailure::NotAPicture;
            const std::optional<QImage> picture = BitmapFile::open(name, &failure);
            // A file that cannot be opened says why and changes nothing: the
            // board, pen, stroke width, text box and this window stay.
            if (!picture) {
                const QString file = QDir::toNativeSeparators(name);
                if (Form1->language() != Language::Neither) {
                    const Texts texts = textsIn(Form1->language());
                    m_services.messages->message(
                        texts.translate("OwnTasks", failureText(kFailures, failure))
                            .arg(texts.isolated(file)));
                }
                return;
            }
            // A task that keeps its bands opens with them as bands; any other
            // picture, or one whose bands cannot be read, as its picture.
            reading = OwnTaskFile::readFile(name);
            if (reading.task && !reading.task->document.isEmpty())
                Form1->openTaskOntoBoard(*reading.task);
            else
                Form1->openOntoBoard(*picture, boardOfFile(name));
            showTarget(reading.task ? reading.task->target : std::nullopt);
            followSeries(name);
        }
        Form1->endBandForOwnTask();
        hide();
    } catch (...) {
        // Any other error ends the open quietly; the text box is cleared all
        // the same, as after a cancelled dialog.
    }
    Form1->clearTextBox();
    if (reading.task)
        Form1->setTextBoxText(reading.task->text);
    if (reading.problem != OwnTaskFile::Problem::None) {
        const QString file = QDir::toNativeSeparators(name);
        std::fprintf(stderr, "pinnwerk: the bands in '%s' cannot be read: %s\n",
                     qPrintable(oneLine(file)), qPrintable(oneLine(reading.reason)));
        if (Form1->language() != Language::Neither)
            m_services.messages->message(
                OwnTaskFile::problemMessage(reading.problem, Form1->language())
                    .arg(textsIn(Form1->language()).isolated(file)));
    }
}

void OwnTasksWindow::PreviousButtonClick()
{
    if (m_series.index > 0)
        openFile(m_series.tasks[m_series.index - 1]);
}

void OwnTasksWindow::NextButtonClick()
{
    if (m_series.index >= 0 && m_series.index + 1 < m_series.tasks.size())
        openFile(m_series.tasks[m_series.index + 1]);
}

void OwnTasksWindow::PrintWorksheetButtonClick()
{
    // The folder as it is now: tasks added or renamed since count.
    if (m_series.isSeries())
        Form1->printWorksheet(TaskSeries::positionOf(m_series.tasks[m_series.index]).tasks);
}

void OwnTasksWindow::WorksheetPdfButtonClick()
{
    if (m_series.isSeries())
        Form1->saveWorksheetPdf(TaskSeries::positionOf(m_series.tasks[m_series.index]).tasks);
}

void OwnTasksWindow::followSeries(const QString& file)
{
    m_series = TaskSeries::positionOf(file);
    arrangeRows();
}

void OwnTasksWindow::showTarget(const std::optional<OwnTaskFile::Target>& target)
{
    if (!AreaEdit)
        return;
    // The task's target fills the fields, so that a teacher who opens the
    // task to change it saves it with its target again.
    const Language language = Form1->language();
    const TaskTarget::Entries entries =
        target ? TaskTarget::entriesOf(*target, language) : TaskTarget::Entries();
    AreaEdit->setText(entries.area);
    AreaKindBox->setCurrentIndex(entries.share ? 1 : 0);
    PerimeterEdit->setText(entries.perimeter);
    CornersBox->setValue(entries.corners);
    ClosedBox->setChecked(entries.closed);
}

void OwnTasksWindow::applyTargetTexts(Language language)
{
    const TargetTexts& t = kTargetTexts;
    const Texts texts = textsIn(language);
    const auto u = [&texts](const char* text) { return texts.translate("OwnTasks", text); };
    AreaLabel->setText(u(t.area));
    AreaKindBox->setItemText(0, u(t.units));
    AreaKindBox->setItemText(1, u(t.share));
    AreaEdit->setToolTip(u(t.areaTip));
    PerimeterLabel->setText(u(t.perimeter));
    PerimeterEdit->setToolTip(u(t.perimeterTip));
    CornersLabel->setText(u(t.corners));
    CornersBox->setSpecialValueText(u(t.anyCorners));
    ClosedBox->setText(u(t.closed));
    PreviousButton->setText(u(t.previous));
    NextButton->setText(u(t.next));
    PrintWorksheetButton->setText(u(t.printWorksheet));
    WorksheetPdfButton->setText(u(t.worksheetPdf));
    if (m_series.isSeries())
        SeriesLabel->setText(u(t.position)
                                 .arg(texts.number(m_series.index + 1),
                                      texts.number(qlonglong(m_series.tasks.size()))));
}

void OwnTasksWindow::arrangeRows()
{
    if (!CheckBox1)
        return;
    const bool target = CheckBox1->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{AreaLabel, AreaEdit, AreaKindBox, PerimeterLabel,
                                         PerimeterEdit, CornersLabel, CornersBox, ClosedBox})
        control->setVisible(target);
    const bool series = m_series.isSeries();
    const int top = kBaseHeight + (target ? kTargetHeight : 0);
    PreviousButton->move(PreviousButton->x(), top + 2);
    SeriesLabel->move(SeriesLabel->x(), top + 2);
    NextButton->move(NextButton->x(), top + 2);
    PrintWorksheetButton->move(PrintWorksheetButton->x(), top + 30);
    WorksheetPdfButton->move(WorksheetPdfButton->x(), top + 30);
    for (QWidget* control : std::initializer_list<QWidget*>{
             PreviousButton, SeriesLabel, NextButton, PrintWorksheetButton, WorksheetPdfButton})
        control->setVisible(series);
    if (series) {
        PreviousButton->setEnabled(m_series.index > 0);
        NextButton->setEnabled(m_series.index + 1 < m_series.tasks.size());
        applyTargetTexts(Form1->language());
    }
    resize(width(), top + (series ? kSeriesHeight : 0));
}

void OwnTasksWindow::Button3Click()
{
    hide();
}

bool OwnTasksWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form1->runGuarded([this] { FormActivate(); });
    return handled;
}

void OwnTasksWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The main window turns the direction into and out of a language written
    // from right to left once that language is the window's.
    if (event->type() == QEvent::LayoutDirectionChange)
        followDirection();
}

void OwnTasksWindow::showEvent(QShowEvent* event)
{
    // Centred on the screen of the main window when first shown.
    if (!m_placed) {
        m_placed = true;
        QScreen* screen =
            Form1->hostScreen() ? Form1->hostScreen() : QGuiApplication::primaryScreen();
        if (screen) {
            QRect area = geometry();
            area.moveCenter(screen->availableGeometry().center());
            move(area.topLeft());
        }
    }
    QWidget::showEvent(event);
}

void OwnTasksWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Minimising is no hiding.
    if (!event->spontaneous())
        Form1->runGuarded([this] { FormHide(); });
}

void OwnTasksWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (Image1)
        Image1->setGeometry(rect());
    followDirection();
}
