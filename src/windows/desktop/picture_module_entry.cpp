// The pictures module's one entry (platform/picture_module.h).
#include "windows/desktop/desktop_pictures.h"

extern "C" Q_DECL_EXPORT cyclora::platform::PictureModule* cyclora_make_picture_module() {
    return new cyclora::platform::DesktopPictures; // kept for the program's life
}
