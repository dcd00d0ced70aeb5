#pragma once
// The group dialog: the name of a new group or the new name of the selected one.
// It returns the name typed; the editor refuses a name that a group has already.
#include "windows/names/names_dialog.h"

#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace cyclora::namesdb::ui {

class GroupDialog final : public NamesDialog {
    Q_OBJECT
public:
    static constexpr char windowName[] = "NewGroupForm";

    explicit GroupDialog(session::Session& session, QWidget* parent = nullptr);

    // " New group", proposing "New group". The name, or nothing when cancelled.
    std::optional<QString> askNew();
    // " Edit group", showing the group's present name.
    std::optional<QString> askRename(const QString& name);

private:
    std::optional<QString> run();
    void acceptInput();

    QLineEdit* nameEdit_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

} // namespace cyclora::namesdb::ui
