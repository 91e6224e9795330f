// The start-up floor: a bare Qt Widgets program that shows one empty window
// of the main window's size and ends after its first paint the way pinnwerk
// does: writing it to a file, or just exiting.
//
//   bare_window --screenshot <file>
//   bare_window --quit-after-first-paint

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* window, QString file) : m_window(window), m_file(std::move(file)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, this, [this] {
                const bool saved = m_file.isEmpty() || m_window->grab().save(m_file, "PNG");
                if (!saved)
                    std::fprintf(stderr, "bare_window: cannot write %s\n", qPrintable(m_file));
                QCoreApplication::exit(saved ? 0 : 1);
            });
        }
        return false;
    }

private:
    QWidget* m_window;
    QString m_file;
    bool m_done = false;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QString file;
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--screenshot")) {
        file = arguments.at(2);
    } else if (arguments.size() != 2 ||
               arguments.at(1) != QLatin1String("--quit-after-first-paint")) {
        std::fprintf(stderr, "usage: bare_window --screenshot <file> | --quit-after-first-paint\n");
        return 2;
    }
    QWidget window;
    window.resize(1116, 635);
    FirstPaintWatcher watcher(&window, file);
    window.installEventFilter(&watcher);
    window.show();
    return app.exec();
}
