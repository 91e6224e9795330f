#include "model/image/safe_save.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Qt's reason where it has one. A write that stops short is no error to
// Qt ("Unknown error"); the write after it meets the system's reason.
QString reasonOf(const QFileDevice& file, int error)
{
    if (file.error() != QFileDevice::NoError &&
        file.errorString() != QLatin1String("Unknown error"))
        return file.errorString();
    return error != 0 ? systemReason(error) : file.errorString();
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

QString writeInPlace(const QString& path, const QByteArray& bytes)
{
    // Non-blocking only while opening: a FIFO without a reader fails
    // with ENXIO instead of blocking.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return systemReason(errno);
    const int flags = fcntl(fd, F_GETFL);
    int error = flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 ? errno : 0;
    if (error == 0)
        error = writeAll(fd, bytes.constData(), bytes.size());
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error == 0 ? QString() : systemReason(error);
}
} // namespace

QString saveWhole(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    if (target.isDir())
        return systemReason(EISDIR);
    // A device or a pipe would be replaced by a plain file.
    if (target.exists() && !target.isFile())
        return writeInPlace(path, bytes);

    // Unbuffered, so that every write reaches the system and its failure
    // shows at once.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return reasonOf(file, errno);
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 step = file.write(bytes.constData() + done, bytes.size() - done);
        if (step <= 0) {
            const QString reason = reasonOf(file, errno);
            file.cancelWriting();
            return reason;
        }
        done += step;
    }
    // Qt flushes the new file to disk before it replaces the old one, but
    // disregards a failure there; a disk that cannot take the data after
    // all says so here.
    if (fdatasync(file.handle()) != 0 && errno != EINVAL) {
        const QString reason = systemReason(errno);
        file.cancelWriting();
        return reason;
    }
    errno = 0;
    if (!file.commit())
        return reasonOf(file, errno);
    return {};
}
