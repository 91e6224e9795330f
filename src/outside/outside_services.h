#pragma once

#include <QUrl>

#include <functional>

class QPainter;
class QPagedPaintDevice;

// Opens an address in the user's browser. Returns false when no browser
// could be started.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool openUrl(const QUrl& url) = 0;
};

// Prints pages on the default printer without a dialog. Throws
// PinnwerkError when printing cannot start.
class SheetPrinter {
public:
    virtual ~SheetPrinter() = default;
    virtual void print(const std::function<void(QPagedPaintDevice&)>& paint) = 0;
};
