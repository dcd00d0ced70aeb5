// Whose rhythms are shown: the group and person lists, and the profile line of the status bar.
#include "app/main_form.h"

#include "artwork/artwork.h"
#include "engine/date_text.h"
#include "platform/message_service.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace cyclora::app {

void TMainForm::FillGroupLists() {
    group1_->clear();
    const auto& groups = database_.groups();
    for (qsizetype i = 0; i < groups.size(); ++i) {
        group1_->addItem(smallWeather_.value(artwork::groupImage(i)), groups[i].name);
    }
    group1_->setCurrentIndex(-1);
}

void TMainForm::FillPersonList() {
    pName_->clear();
    const int g = group1_->currentIndex();
    const auto& groups = database_.groups();
    if (g >= 0 && g < groups.size()) {
        for (const QString& record : groups[g].persons) {
            const namesdb::PersonFields fields = namesdb::parsePersonRecord(record);
            const bool female = fields.sex == QLatin1String("F");
            pName_->addItem(smallWeather_.value(artwork::personImage(female)), fields.name);
        }
    }
    pName_->setCurrentIndex(-1);
}

void TMainForm::ApplySelectedPerson() {
    const int g = group1_->currentIndex();
    const auto& groups = database_.groups();
    if (g < 0 || g >= groups.size() || pName_->count() == 0)
        return;
    if (pName_->currentIndex() < 0)
        pName_->setCurrentIndex(0);
    const QString record = groups[g].persons.value(pName_->currentIndex());
    const namesdb::PersonFields fields = namesdb::parsePersonRecord(record);
    try {
        const std::string dateText = fields.date.toStdString();
        const engine::Date birth = engine::parseDateNumeric(dateText);
        const std::string longDate = engine::numericToLongDate(dateText);
        birthDate_ = birth;
        statusPanels_[0]->setText(QStringLiteral(" Profile data: ") +
                                  QString::fromStdString(longDate));
    } catch (const engine::DateConversionError& error) {
        // A hand-edited file may hold any text here: say so and keep the previous person's values.
        context_.messages.showMessage(QString::fromStdString(error.what()));
    }
}

void TMainForm::Group1Change() {
    FillPersonList();
    if (pName_->count() > 0)
        pName_->setCurrentIndex(0);
    ApplySelectedPerson();
    RedrawChart();
}

void TMainForm::PNameChange() {
    ApplySelectedPerson();
    RedrawChart();
}

void TMainForm::PageControlChange() {
    for (int panel = 1; panel < 4; ++panel)
        statusPanels_[panel]->clear();
    personBox_->setTitle(QStringLiteral(" Person "));
    command("ToolButton4")->setIconText(QStringLiteral("Day Info"));
    RedrawChart();
}

void TMainForm::selectPerson(int group, int person) {
    // The database may have changed since the lists were filled (the editor hands back this way).
    FillGroupLists();
    if (group < 0 || group >= group1_->count())
        group = 0;
    group1_->setCurrentIndex(group);
    FillPersonList();
    if (person < 0 || person >= pName_->count())
        person = 0;
    pName_->setCurrentIndex(person);
    ApplySelectedPerson();
    RedrawChart();
}

QString TMainForm::selectedPersonName() const { return pName_->currentText(); }
int TMainForm::selectedGroupIndex() const { return group1_->currentIndex(); }
int TMainForm::selectedPersonIndex() const { return pName_->currentIndex(); }

} // namespace cyclora::app
