#pragma once
// TNewPersForm, the profile dialog: a person's name, date of birth and sex, for a new person or
// one being edited. It returns the record it made; the editor puts it into the group.
#include "namesdb/person_record.h"
#include "namesdb/ui/names_dialog.h"

#include <optional>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cyclora::namesdb::ui {

class TNewPersForm final : public NamesDialog {
    Q_OBJECT
public:
    explicit TNewPersForm(shared::SharedState& state, QWidget* parent = nullptr);

    // " New profile": "New person", today, male. The record, or nothing when cancelled.
    std::optional<PersonRecord> askNew();
    // " Edit profile" of the given record.
    std::optional<PersonRecord> askEdit(const PersonRecord& record);

private:
    std::optional<PersonRecord> run();
    void OkButtonClick();
    PersonRecord record() const;

    QLineEdit* edit1_ = nullptr;
    QDateEdit* nDate_ = nullptr;
    QRadioButton* male_ = nullptr;
    QRadioButton* female_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

} // namespace cyclora::namesdb::ui
