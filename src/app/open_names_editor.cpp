// The Names Database command (AddBtn, the NamesDB menu entry, Alt+E): the editor, modally.
#include "app/main_form.h"

#include "namesdb/ui/edit_db_form.h"

namespace cyclora::app {

void TMainForm::AddBtnClick() {
    if (!editDBForm_)
        editDBForm_ = std::make_unique<namesdb::ui::TEditDBForm>(*this, this);
    // OK hands the chosen person back through selectPerson; Cancel puts the database back.
    editDBForm_->exec();
    RedrawChart();
}

} // namespace cyclora::app
