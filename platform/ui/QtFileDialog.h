// The Qt file dialog for a file chooser request, built apart from showing it.
#pragma once

#include <QFileDialog>
#include <memory>

#include "platform/ui/FileChooser.h"

// Open or save mode, the filters, default suffix, must-exist and
// overwrite-prompt rules of the request, starting in its folder: the
// initial folder when given and mappable, else "My Documents" of the device
// folder when it exists, else the device folder itself.
std::unique_ptr<QFileDialog> BuildFileDialog(const FileChooserRequest& request, QWidget* parent);

// The folder a chooser for request starts in.
std::filesystem::path StartFolderOf(const FileChooserRequest& request);
