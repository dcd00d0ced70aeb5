#pragma once
// What the names database windows share: a fixed size, the remembered place (restored when the
// window is made, stored whenever it closes), and Esc left to the program's key handler, which
// sends the window a close request.
#include <QDialog>

namespace cyclora::session {
class Session;
class GroupListModel;
class PersonListModel;
} // namespace cyclora::session

namespace cyclora::namesdb::ui {

class NamesDialog : public QDialog {
    Q_OBJECT
public:
    NamesDialog(session::Session& session, const char* objectName, QSize size, QWidget* parent);

protected:
    // Call at the end of the constructor, once the size is final.
    void restorePosition();
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    session::Session& session_;
};

} // namespace cyclora::namesdb::ui
