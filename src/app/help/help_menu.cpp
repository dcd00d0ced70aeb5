// The help menu of the toolbar's Help button and Alt+H: four topics of the help file and the
// About box.
#include "app/help/about_box.h"
#include "app/main_form.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace cyclora::app {

void TMainForm::buildHelpMenu() {
    helpMenu_ = new QMenu(this);
    helpMenu_->setObjectName(QStringLiteral("HelpMenu"));
    struct Item {
        const char* name;
        const char* caption;
        int topic;
    };
    static constexpr Item topics[] = {
        {"Index2", "Help (F1)", 0},
        {"Gettingstarted2", "Getting started", 10},
        {"Theoverview1", "The overview", 4},
        {"Theory2", "Theory", 1},
    };
    for (const Item& item : topics) {
        QAction* action = helpMenu_->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromUtf8(item.name));
        const int topic = item.topic;
        connect(action, &QAction::triggered, this, [this, topic] { OpenHelpTopic(topic); });
    }
    helpMenu_->addSeparator()->setObjectName(QStringLiteral("N4"));
    QAction* about = helpMenu_->addAction(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("About2"));
    connect(about, &QAction::triggered, this, &TMainForm::About2Click);
}

void TMainForm::ToolButton9Click() {
    // Just below the toolbar, at the Help button's left edge, like the options menu.
    const int x = helpButton_->mapToGlobal(QPoint(0, 0)).x();
    const int y = toolBar_->mapToGlobal(QPoint(0, toolBar_->height() - 1)).y();
    helpMenu_->popup(QPoint(x, y));
}

void TMainForm::About2Click() {
    if (!aboutBox_)
        aboutBox_ = new TAboutBox(*this, this);
    aboutBox_->exec();
}

} // namespace cyclora::app
