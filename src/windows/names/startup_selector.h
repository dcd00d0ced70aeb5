#pragma once
// The start-up selector: the group and person to show first, and whether to ask again
// at the next start.
#include "windows/names/names_dialog.h"

class QCheckBox;
class QGroupBox;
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
    // As wide as the longest group and person names need, within the screen.
    void fitListsToNames();

    session::GroupListModel* groups_ = nullptr;
    session::PersonListModel* persons_ = nullptr;
    QGroupBox* groupBox1_ = nullptr;
    QGroupBox* groupBox2_ = nullptr;
    QListView* groupList_ = nullptr;
    QListView* personList_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QCheckBox* dontAskAgainBox_ = nullptr;
};

} // namespace cyclora::namesdb::ui
