#pragma once
// The pictures module's work, with Qt Svg and Qt Print Support: built into the module the window
// loads on first use (picture_module_entry.cpp), and linked straight into the tests.
#include "platform/picture_module.h"

namespace cyclora::platform {

class DesktopPictures final : public PictureModule {
public:
    QImage drawSvg(const QString& file, QSize pixels) const override;
    QImage drawSvgStretched(const QString& file, QSize pixels, QColor background) const override;
    bool writeSvg(QIODevice& out, QSize size, int dpi, const QString& title,
                  const QString& description,
                  const std::function<void(QPainter&)>& paint) const override;
    PrintOutcome print(QWidget* parent, const QString& documentName,
                       const std::function<bool(QPagedPaintDevice&)>& paint) const override;
};

} // namespace cyclora::platform
