#pragma once
// The profile dialog: a person's name, date of birth and sex, for a new person or
// one being edited. It returns the record it made; the editor puts it into the group.
#include "namesdb/person_record.h"
#include "windows/names/names_dialog.h"

#include <optional>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QButtonGroup;
class QRadioButton;

namespace cyclora::namesdb::ui {

class PersonDialog final : public NamesDialog {
    Q_OBJECT
public:
    static constexpr char windowName[] = "NewPersForm";

    explicit PersonDialog(session::Session& session, QWidget* parent = nullptr);

    // " New profile": "New person", today, male. The record, or nothing when cancelled.
    std::optional<PersonRecord> askNew();
    // " Edit profile" of the given record.
    std::optional<PersonRecord> askEdit(const PersonRecord& record);

private:
    // Checks the button of the sex letter; neither for any other letter.
    void showSex(QChar letter);
    std::optional<PersonRecord> run();
    void acceptInput();
    PersonRecord record() const;

    QLineEdit* nameEdit_ = nullptr;
    QDateEdit* birthDateEdit_ = nullptr;
    QRadioButton* male_ = nullptr;
    QRadioButton* female_ = nullptr;
    QButtonGroup* sexGroup_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

} // namespace cyclora::namesdb::ui
