#pragma once
// TAboutBox: the product title, "Freeware", the author and the maker, and the maker's support
// e-mail and web addresses as links the desktop's shell opens. Modal, created once, its place
// (not its size) remembered under "AboutBox".
#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

namespace cyclora::shared {
class SharedState;
}

namespace cyclora::app {

class TAboutBox final : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(shared::SharedState& state, QWidget* parent = nullptr);

    // What the two links open.
    static QString mailAddress();
    static QString webAddress();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormActivate();
    void FormClose();
    void MailLinkClick();
    void WebLinkClick();

    shared::SharedState& state_;
    QLabel* productName_ = nullptr;
    QLabel* version_ = nullptr;
    QToolButton* mailLink_ = nullptr;
    QToolButton* webLink_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

} // namespace cyclora::app
