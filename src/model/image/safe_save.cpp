// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/image/safe_save.h"

#include "model/texts/catalogue.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeSave {
namespace {
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The system's own limit on links followed in a row.
constexpr int kMostLinks = 40;

// Where a path leads once its symbolic links are followed: the name to be
// replaced or made, and what is there now.
struct Target {
    QByteArray path;
    int error = 0; // other than "nothing there"; ELOOP for links that never end
    bool exists = false;
    struct stat status {};
};

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray() : path.left(slash + 1);
}

Target resolve(QByteArray path)
{
    for (int links = 0; links <= kMostLinks; ++links) {
        Target target;
        target.path = path;
        if (::lstat(path.constData(), &target.status) != 0) {
            target.error = errno == ENOENT ? 0 : errno;
            return target;
        }
        if (!S_ISLNK(target.status.st_mode)) {
            target.exists = true;
            return target;
        }
        QByteArray link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (length < 0) {
            target.error = errno;
            return target;
        }
        link.truncate(length);
        path = link.startsWith('/') ? link : folderOf(path) + link;
    }
    Target loop;
    loop.path = path;
    loop.error = ELOOP;
    return loop;
}

QString kindRefusal(mode_t mode, Language language)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return textsIn(language).translate("Files", "Das ist ein Ordner, keine Datei");
    if (S_ISFIFO(mode))
        return textsIn(language).translate("Files",
                                           "Das ist eine Pipe (FIFO), keine gewöhnliche Datei");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return textsIn(language).translate("Files", "Das ist ein Gerät, keine gewöhnliche Datei");
    if (S_ISSOCK(mode))
        return textsIn(language).translate("Files", "Das ist ein Socket, keine gewöhnliche Datei");
    return textsIn(language).translate("Files", "Das ist keine gewöhnliche Datei");
}

QString refusalOf(const Target& target, Language language)
{
    if (target.error == ELOOP)
        return textsIn(language).translate("Files",
                                           "Die symbolischen Verknüpfungen bilden eine Schleife");
    if (target.error != 0)
        return systemReason(target.error);
    return target.exists ? kindRefusal(target.status.st_mode, language) : QString();
}

// Writes everything, going on after short writes; the error number of the
// write that failed, 0 when all was written.
int writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t step = ::write(fd, data, size_t(size));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return step < 0 ? errno : EIO;
        data += step;
        size -= step;
    }
    return 0;
}

// A new file beside `path`, for this process alone; -1 with errno set.
int createBeside(const QByteArray& path, QByteArray& made)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        made = path + '.';
        for (int i = 0; i < 6; ++i)
            made += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        // A new file gets the permissions the user's mask leaves, as any
        // other file the user makes.
        const int fd =
            ::open(made.constData(),
                   O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}
} // namespace

QString refusal(const QByteArray& nativePath, Language language)
{
    if (nativePath.isEmpty())
        return textsIn(language).translate("Files", "Es ist kein Dateiname angegeben");
    return refusalOf(resolve(nativePath), language);
}

QString refusal(const QString& path, Language language)
{
    return refusal(QFile::encodeName(path), language);
}

QString save(const QByteArray& nativePath, const QByteArray& bytes, Language language)
{
    if (nativePath.isEmpty())
        return refusal(nativePath, language);
    const Target target = resolve(nativePath);
    if (const QString refused = refusalOf(target, language); !refused.isEmpty())
        return refused;
    // A file the user may not write stays as it is, though the folder would
    // let it be replaced.
    if (target.exists && ::access(target.path.constData(), W_OK) != 0)
        return systemReason(errno);

    QByteArray made;
    const int fd = createBeside(target.path, made);
    if (fd < 0)
        return systemReason(errno);
    int error = 0;
    // The new file takes the old one's permissions.
    if (target.exists && ::fchmod(fd, target.status.st_mode & 07777) != 0)
        error = errno;
    if (error == 0)
        error = writeAll(fd, bytes.constData(), bytes.size());
    // A disk that cannot take the data after all says so here, not later.
    if (error == 0 && ::fdatasync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(made.constData(), target.path.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(made.constData());
        return systemReason(error);
    }
    return {};
}
} // namespace SafeSave

QString saveWhole(const QString& path, const QByteArray& bytes, Language language)
{
    return SafeSave::save(QFile::encodeName(path), bytes, language);
}
