#pragma once
// What the names database windows share: a fixed size, the remembered place (restored when the
// window is made, stored whenever it closes), and Esc left to the program's key handler, which
// sends the window a close request.
#include <QDialog>

namespace cyclora::shared {
class SharedState;
}

namespace cyclora::namesdb::ui {

class NamesDialog : public QDialog {
    Q_OBJECT
public:
    NamesDialog(shared::SharedState& state, const QString& objectName, QSize size, QWidget* parent);

protected:
    // Call at the end of the constructor, once the size is final.
    void restorePosition();
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    shared::SharedState& state_;
};

} // namespace cyclora::namesdb::ui
