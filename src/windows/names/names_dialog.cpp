#include "windows/names/names_dialog.h"

#include "session/session.h"
#include "windows/place/window_place.h"

#include <QKeyEvent>

namespace cyclora::namesdb::ui {

NamesDialog::NamesDialog(session::Session& session, const char* objectName, QSize size,
                         QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QLatin1String(objectName));
    setFixedSize(size);
    // Modal to the windows below it only, so a help window opened meanwhile (F1) stays usable.
    setWindowModality(Qt::WindowModal);
}

void NamesDialog::restorePosition() {
    settings::restoreWindowPlace(*this, session_.context().settings, false);
}

void NamesDialog::hideEvent(QHideEvent* event) {
    settings::storeWindowPlace(*this, session_.context().settings, false);
    QDialog::hideEvent(event);
}

void NamesDialog::keyPressEvent(QKeyEvent* event) {
    // The key handler has already sent the close request; QDialog would reject a second time.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace cyclora::namesdb::ui
