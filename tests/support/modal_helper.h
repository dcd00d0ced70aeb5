#pragma once
// Acting inside a modal window: the action runs once the window of that objectName is the active
// modal widget, from the nested event loop that shows it.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `act` on the window once it is shown modally (polling every few milliseconds); the timer
// goes when it has acted. The returned timer may be deleted to give up.
inline QTimer* whenModal(const QString& objectName, std::function<void(QWidget&)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, objectName, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != objectName || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(*modal);
    });
    timer->start();
    return timer;
}
