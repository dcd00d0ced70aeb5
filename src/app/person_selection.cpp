// Whose rhythms are shown: the group and person lists follow the session, and the profile line
// of the status bar shows the birth date in use.
#include "app/main_window.h"

#include "engine/date_text.h"
#include "session/name_list_models.h"
#include "session/session.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace cyclora::app {

void MainWindow::showPerson() {
    if (persons_->group() != session_.groupIndex())
        persons_->showGroup(session_.groupIndex());
    groupList_->setCurrentIndex(session_.groupIndex());
    personList_->setCurrentIndex(session_.personIndex());
    if (!session_.birthDateText().isEmpty())
        statusPanels_[0]->setText(QStringLiteral(" Profile data: ") +
                                  QString::fromStdString(engine::numericToLongDate(
                                      session_.birthDateText().toStdString())));
    showNextCriticalDay();
}

void MainWindow::showPage() {
    pages_->setCurrentIndex(static_cast<int>(session_.page()));
    for (std::size_t panel = 1; panel < statusPanels_.size(); ++panel)
        statusPanels_[panel]->clear();
    personBox_->setTitle(QStringLiteral(" Person "));
    command(Command::DayInfo).setIconText(QStringLiteral("Day Info"));
    showNextCriticalDay();
}

} // namespace cyclora::app
