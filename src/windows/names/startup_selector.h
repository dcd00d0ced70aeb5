#pragma once
// The start-up selector: the group and person to show first, and whether to ask again
// at the next start.
#include "windows/names/names_dialog.h"

class QCheckBox;
class QListView;
class QPushButton;

namespace cyclora::namesdb::ui {

class StartupSelector final : public NamesDialog {
    Q_OBJECT
public:
    static constexpr char windowName[] = "SelForm";

    explicit StartupSelector(session::Session& session, QWidget* parent = nullptr);

    struct Choice {
        int group = 0;
        int person = 0;
        bool doNotShowAgain = false;
    };
    // Shown modally, starting at the given group and person; however it closes, its choice counts.
    Choice choose(int group, int person);

private:
    void showChosenGroup();

    session::GroupListModel* groups_ = nullptr;
    session::PersonListModel* persons_ = nullptr;
    QListView* groupList_ = nullptr;
    QListView* personList_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QCheckBox* dontAskAgainBox_ = nullptr;
};

} // namespace cyclora::namesdb::ui
