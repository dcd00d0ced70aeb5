// The start-up selector: on the first activation of a run, while "Show startup prompt" is checked.
#include "app/main_form.h"

#include "namesdb/ui/sel_form.h"

#include <QAction>

namespace cyclora::app {

void TMainForm::ShowStartupPrompt() {
    if (promptShown_ || !showPromptChecked())
        return;
    promptShown_ = true; // before the nested loop: activations while it runs ask nothing
    if (!selForm_)
        selForm_ = std::make_unique<namesdb::ui::TSelForm>(*this, this);
    const namesdb::ui::TSelForm::Choice choice =
        selForm_->choose(selectedGroupIndex(), selectedPersonIndex());
    activateWindow(); // where no window manager hands activation back to the main window
    selectPerson(choice.group, choice.person);
    command("Prompt")->setChecked(!choice.doNotShowAgain);
    RedrawChart();
}

} // namespace cyclora::app
