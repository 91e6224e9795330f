// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/dialogs.h"

#include <QColorDialog>
#include <QFileDialog>

// Runs each dialog modally from a local object and reduces its outcome to one value: a cancelled
// colour choice gives nullopt, a cancelled file choice an empty string. Opening and saving share
// one helper and differ only in the accept mode they pass to it.
std::optional<QColor> QtDialogs::chooseColor(QWidget* parent, const QColor& initial)
{
    QColorDialog dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

namespace {
QString runFileDialog(QWidget* parent, const FileDialogOptions& options,
                      QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // Both accept a typed name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's option is the negative of ours, so the flag is inverted: confirmOverwrite false
    // switches the option on and Qt's question off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    dialog.setDirectory(options.initialDir);
    dialog.setDefaultSuffix(options.defaultExt);
    dialog.setNameFilter(options.filter);
    if (!options.fileName.isEmpty())
        dialog.selectFile(options.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

QString QtDialogs::openFileName(QWidget* parent, const FileDialogOptions& options)
{
    return runFileDialog(parent, options, QFileDialog::AcceptOpen);
}

QString QtDialogs::saveFileName(QWidget* parent, const FileDialogOptions& options)
{
    return runFileDialog(parent, options, QFileDialog::AcceptSave);
}
