// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a picture of any kind Qt reads here: the first byte picks the
// extension, the rest is the file.
#include "open_path.h"

#include <QByteArrayList>
#include <QImageReader>

#include <algorithm>

namespace {
const QByteArrayList& extensions()
{
    // Sorted, so that a byte picks the same kind on every machine with the
    // same plug-ins.
    static const QByteArrayList kinds = [] {
        QByteArrayList all = QImageReader::supportedImageFormats();
        std::sort(all.begin(), all.end());
        return all;
    }();
    return kinds;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    OpenPath::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayList& kinds = extensions();
    const QByteArray& kind = kinds[data[0] % kinds.size()];
    OpenPath::run(kind.constData(),
                  QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1)));
    return 0;
}
