#pragma once
// TSelForm, the start-up selector: the group and person to show first, and whether to ask again
// at the next start.
#include "namesdb/ui/names_dialog.h"

class QCheckBox;
class QListView;
class QPushButton;

namespace cyclora::namesdb::ui {

class GroupListModel;
class PersonListModel;

class TSelForm final : public NamesDialog {
    Q_OBJECT
public:
    explicit TSelForm(shared::SharedState& state, QWidget* parent = nullptr);

    struct Choice {
        int group = 0;
        int person = 0;
        bool doNotShowAgain = false;
    };
    // Shown modally, starting at the given group and person; however it closes, its choice counts.
    Choice choose(int group, int person);

private:
    void GroupSelClick();

    GroupListModel* groups_ = nullptr;
    PersonListModel* persons_ = nullptr;
    QListView* groupSel_ = nullptr;
    QListView* nameSel_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QCheckBox* showBox_ = nullptr;
};

} // namespace cyclora::namesdb::ui
