#pragma once
// The desktop's style with the program's own pictures where Qt's would cost a start dearly: Qt
// loads its toolbar-extension icons from PNG files, and reading the first PNG probes every
// image-format plugin on the machine.
#include <QProxyStyle>

namespace cyclora::app {

class ProgramStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;
};

} // namespace cyclora::app
