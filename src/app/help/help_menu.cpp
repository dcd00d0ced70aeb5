// The help menu of the toolbar's Help button and Alt+H: four topics of the help file and the
// About box.
#include "app/help/about_box.h"
#include "app/main_window.h"

#include "session/session.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace cyclora::app {

void MainWindow::buildHelpMenu() {
    helpMenu_ = new QMenu(this);
    helpMenu_->setObjectName(QLatin1String(helpMenuName));
    struct Item {
        const char* name;
        const char* caption;
        help::HelpTopic topic;
    };
    static constexpr Item topics[] = {
        {"Index2", "Help (F1)", help::HelpTopic::About},
        {"Gettingstarted2", "Getting started", help::HelpTopic::GettingStarted},
        {"Theoverview1", "The overview", help::HelpTopic::Overview},
        {"Theory2", "Theory", help::HelpTopic::Theory},
    };
    for (const Item& item : topics) {
        QAction* action = helpMenu_->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromUtf8(item.name));
        const help::HelpTopic topic = item.topic;
        connect(action, &QAction::triggered, this, [this, topic] { openHelp(topic); });
    }
    helpMenu_->addSeparator()->setObjectName(QStringLiteral("N4"));
    QAction* about = helpMenu_->addAction(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("About2"));
    connect(about, &QAction::triggered, this, &MainWindow::openAbout);
}

void MainWindow::popUpHelpMenu() {
    // Just below the toolbar, at the Help button's left edge, like the options menu.
    const int x = helpButton_->mapToGlobal(QPoint(0, 0)).x();
    const int y = toolBar_->mapToGlobal(QPoint(0, toolBar_->height() - 1)).y();
    helpMenu_->popup(QPoint(x, y));
}

void MainWindow::openAbout() {
    if (!aboutBox_)
        aboutBox_ = new AboutBox(session_.context(), this);
    aboutBox_->exec();
}

} // namespace cyclora::app
