/*
 * Builds the About box with fixed pixel geometry: a raised panel holding centred labels and two
 * link buttons, and an OK button under it. Clicking a link hands its address to the desktop shell
 * through the application context. Because the box is created once and reused, the product title
 * and version are filled in, and OK takes the focus, on every show. Every close path goes through
 * done, which saves the window's place before the dialog closes.
 */
#include "app/help/about_box.h"

#include "artwork/artwork.h"
#include "engine/version.h"
#include "platform/qt_text.h"
#include "platform/shell.h"
#include "session/app_context.h"
#include "windows/place/window_place.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace cyclora::app {

namespace {

// Centring is inside the fixed rectangle given, not in the parent.
QLabel* centredLabel(QWidget* parent, const char* name, const QRect& place) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setGeometry(place);
    return label;
}

// A blue, underlined address with its icon, centred in the panel at y, opened with a click or
// Space.
QToolButton* linkButton(QWidget* parent, const char* name, int y, int icon, const QString& text,
                        const QString& accessibleName) {
    // Text and icon are set before the size hint is read, so the button is as wide as its text.
    auto* link = new QToolButton(parent);
    link->setObjectName(QString::fromLatin1(name));
    link->setIcon(artwork::linkIcon(icon));
    link->setIconSize(QSize(16, 16));
    link->setText(text);
    link->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    link->setAutoRaise(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setFocusPolicy(Qt::StrongFocus);
    link->setAccessibleName(accessibleName);
    link->setToolTip(accessibleName);
    // The palette's link colour: blue when light, a light blue that reads on the dark scheme.
    link->setStyleSheet(QStringLiteral("QToolButton { color: palette(link); text-decoration: underline;"
                                       " border: none; text-align: left; }"
                                       "QToolButton:focus { background: palette(alternate-base); }"));
    const int width = link->sizeHint().width();
    // Centred in the parent's current width, e.g. a 200-pixel button in the 282-pixel panel sits
    // at x = 41; the panel must have its size before the links are built.
    link->setGeometry((parent->width() - width) / 2, y, width, 22);
    return link;
}

} // namespace

AboutBox::AboutBox(session::AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    // F1 over the box passes this objectName to helpTopicForWindow.
    setObjectName(QLatin1String(windowName));
    build();
}

// The link shows the bare address; the shell gets it with the mailto: scheme it needs.
QString AboutBox::mailAddress() {
    return QStringLiteral("mailto:") + platform::toQString(engine::makerSupportAddress);
}

QString AboutBox::webAddress() { return platform::toQString(engine::makerWebAddress); }

void AboutBox::build() {
    setWindowTitle(QStringLiteral(" About"));
    setFont(QFont(QStringLiteral("Sans Serif"), 8));
    // A fixed dialog border: no resizing, no minimize or maximize.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // 298 wide: the panel at x 8 is 282 wide, a margin of 8 on each side, and OK at x 111 with
    // width 75 is centred, (298 - 75) / 2 = 111.
    setFixedSize(298, 222);
    // Modal to the main window only, so a help window opened meanwhile (F1) can still be used.
    setWindowModality(Qt::WindowModal);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    panel->setGeometry(8, 8, 282, 170);

    // The labels span 266 of the panel's 282 pixels, 8 in from each edge.
    productName_ = centredLabel(panel, "ProductName", QRect(8, 10, 266, 26));
    QFont titleFont = font();
    titleFont.setPointSize(13);
    titleFont.setBold(true);
    productName_->setFont(titleFont);
    version_ = centredLabel(panel, "Version", QRect(8, 38, 266, 16));

    QLabel* author = centredLabel(panel, "Author", QRect(8, 66, 266, 16));
    author->setText(QStringLiteral("Written by the Cyclora developers"));
    QLabel* maker = centredLabel(panel, "Maker", QRect(8, 84, 266, 16));
    maker->setText(QStringLiteral("Made and published by ") +
                   platform::toQString(engine::makerName));

    const QString support = platform::toQString(engine::makerSupportAddress);
    const QString web = webAddress();
    mailLink_ = linkButton(panel, "MailLink", 110, artwork::LinkMail, support,
                           QStringLiteral("Write to ") + support);
    // The visible text drops the scheme and its "://"; the click still opens the full address.
    webLink_ = linkButton(panel, "WebLink", 136, artwork::LinkWeb, web.mid(web.indexOf(u"://") + 3),
                          QStringLiteral("Visit ") + web);
    // Failures are not reported: the shell's own message, if any, is enough.
    connect(mailLink_, &QToolButton::clicked, this, [this] { context_.shell.open(mailAddress()); });
    connect(webLink_, &QToolButton::clicked, this, [this] { context_.shell.open(webAddress()); });

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("OKButton"));
    okButton_->setGeometry(111, 188, 75, 25);
    okButton_->setDefault(true);
    okButton_->setAutoDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    // Restored last, after the fixed size and the child widgets exist.
    settings::restoreWindowPlace(*this, context_.settings, false);
}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Run on every show, so the reused box always opens with OK focused and its default button
    // ready for Enter.
    onShown();
}

void AboutBox::onShown() {
    productName_->setText(platform::toQString(engine::productTitle));
    version_->setText(QStringLiteral("Freeware"));
    okButton_->setFocus();
}

// accept, reject and a close from the title bar all end here in QDialog, so the place is stored
// whichever way the box is closed.
void AboutBox::done(int result) {
    storePlace();
    QDialog::done(result);
}

void AboutBox::storePlace() { settings::storeWindowPlace(*this, context_.settings, false); }

} // namespace cyclora::app
