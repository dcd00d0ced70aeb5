#pragma once
// The About box: the product title, "Freeware", the author and the maker, and the maker's support
// e-mail and web addresses as links the desktop's shell opens. Modal, created once, its place
// (not its size) remembered under "AboutBox".
#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

namespace cyclora::session {
struct AppContext;
}

namespace cyclora::app {

class AboutBox final : public QDialog {
    Q_OBJECT
public:
    static constexpr char windowName[] = "AboutBox";

    explicit AboutBox(session::AppContext& context, QWidget* parent = nullptr);

    // What the two links open.
    static QString mailAddress();
    static QString webAddress();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void onShown();
    void storePlace();

    session::AppContext& context_;
    QLabel* productName_ = nullptr;
    QLabel* version_ = nullptr;
    QToolButton* mailLink_ = nullptr;
    QToolButton* webLink_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

} // namespace cyclora::app
