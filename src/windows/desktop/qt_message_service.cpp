/*
 * Shows message boxes with QMessageBox, parented to the active window: plain notices under the
 * application's title, and questions whose pressed button is mapped back to a MessageAnswer.
 */
#include "windows/desktop/qt_message_service.h"

#include <QApplication>
#include <QMessageBox>

namespace cyclora::platform {

namespace {

QMessageBox::Icon toQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    // MessageIcon::None, and any value outside the enum, shows no icon.
    return QMessageBox::NoIcon;
}

} // namespace

void QtMessageService::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title_, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

MessageAnswer QtMessageService::ask(const QString& caption, const QString& text,
                                    MessageButtons buttons, MessageIcon icon) {
    // Any button set other than YesNo or YesNoCancel shows OK alone.
    QMessageBox::StandardButtons qtButtons = QMessageBox::Ok;
    if (buttons == MessageButtons::YesNo)
        qtButtons = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == MessageButtons::YesNoCancel)
        qtButtons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox box(toQt(icon), caption, text, qtButtons, QApplication::activeWindow());
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Ok: return MessageAnswer::Ok;
    // Any other result, Cancel included, counts as Cancel.
    default: return MessageAnswer::Cancel;
    }
}

} // namespace cyclora::platform
