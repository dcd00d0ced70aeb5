#pragma once
// The move/copy dialog: the group that the editor's selected persons go to.
#include "windows/names/names_dialog.h"

#include <optional>

class QGroupBox;
class QListView;
class QPushButton;

namespace cyclora::namesdb::ui {

class GroupChoiceDialog final : public NamesDialog {
    Q_OBJECT
public:
    static constexpr char windowName[] = "SelectGroupForm";

    explicit GroupChoiceDialog(session::Session& session, QWidget* parent = nullptr);

    enum class Mode {
        Move,
        Copy
    };
    // The chosen group's index, never the editor's own group; nothing when cancelled.
    std::optional<int> chooseTarget(Mode mode, int editorGroup);

private:
    void showChosenGroup();

    session::GroupListModel* groups_ = nullptr;
    QGroupBox* groupsFrame_ = nullptr;
    QListView* groupList_ = nullptr;
    QPushButton* okButton_ = nullptr;
    int editorGroup_ = -1;
};

} // namespace cyclora::namesdb::ui
