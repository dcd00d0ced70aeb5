#include "namesdb/ui/names_dialog.h"

#include "shared_state/shared_state.h"

#include <QKeyEvent>

namespace cyclora::namesdb::ui {

NamesDialog::NamesDialog(shared::SharedState& state, const QString& objectName, QSize size,
                         QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName(objectName);
    setFixedSize(size);
    setModal(true);
}

void NamesDialog::restorePosition() { state_.restoreWindowPosition(*this, false); }

void NamesDialog::hideEvent(QHideEvent* event) {
    state_.storeWindowPosition(*this, false);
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
