#pragma once

#include <QUrl>

#include <functional>

class QPagedPaintDevice;

// Opens an address in the user's browser. Returns false when no browser
// could be started.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool openUrl(const QUrl& url) = 0;
};

// Prints pages on the default printer without a dialog. Throws when
// printing cannot start or the printer refuses the job.
class SheetPrinter {
public:
    virtual ~SheetPrinter() = default;
    virtual void print(const std::function<void(QPagedPaintDevice&)>& paint) = 0;
};

// The desktop's browser, through the desktop's own handler for web addresses.
class QtUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;
};

// The system's default printer, in full-page mode so that the painting
// reaches the paper's corner; one job per call, no dialog.
class QtSheetPrinter final : public SheetPrinter {
public:
    void print(const std::function<void(QPagedPaintDevice&)>& paint) override;
};
