#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to `path` as a whole: into a new file beside the old one,
// flushed to disk, then put in its place, so that a failure at any point
// leaves the old file as it was and no new file behind. Where the path
// names an existing device or pipe (/dev/stdout, a FIFO), which cannot be
// replaced, the bytes are written into it directly; a pipe nobody reads is
// refused at once instead of waiting. Returns the system's reason for a
// failure, empty on success.
QString saveWhole(const QString& path, const QByteArray& bytes);
