// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QWidget;

struct FileDialogOptions {
    QString initialDir;
    QString defaultExt; // without the dot: "bmp"
    QString filter;     // in Qt's form: "description (pattern)"
    QString fileName;   // the name offered at first; may be empty
    // Whether replacing an existing file is asked first; the own-task
    // dialogs never ask.
    bool confirmOverwrite = false;
};

// The colour, open and save dialogs. Tests substitute a scripted implementation.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The chosen colour, or nothing when the dialog was cancelled.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) = 0;
    // The chosen file, or an empty text when the dialog was cancelled.
    virtual QString openFileName(QWidget* parent, const FileDialogOptions& options) = 0;
    virtual QString saveFileName(QWidget* parent, const FileDialogOptions& options) = 0;
};

class QtDialogs final : public Dialogs {
public:
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    QString openFileName(QWidget* parent, const FileDialogOptions& options) override;
    QString saveFileName(QWidget* parent, const FileDialogOptions& options) override;
};
