#pragma once
// The common dialogs (open and save a file, pick a colour) behind one small interface: windows get
// the Qt one, tests a scripted one that answers from a queue, so no test blocks on a modal dialog.
#include <QColor>
#include <QString>

#include <optional>

namespace cyclora::platform {

struct FileDialogRequest {
    QString caption;
    QString folder;        // where the dialog starts
    QString fileName;      // suggested file name, may be empty
    QString filter;        // Qt form: "Names database (*.rec);;All files (*)"
    QString defaultSuffix; // added when the user types a name without one, e.g. "rec"; a save
                           // dialog then adds the suffix of the filter the user chose instead
    bool confirmOverwrite = true; // a save dialog asks before it names an existing file
    bool mustExist = true; // an open dialog takes only an existing file; false lets a typed name
                           // that is not there stand for its folder
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> openFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFileName(const FileDialogRequest& request) = 0;
    // The chosen colour starting from `initial`, or nothing when the user cancelled.
    virtual std::optional<QColor> colour(const QColor& initial) = 0;
};

} // namespace cyclora::platform
