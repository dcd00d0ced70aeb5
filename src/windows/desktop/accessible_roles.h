#pragma once
// Roles a screen reader should hear where Qt's own would mislead it.
class QAbstractButton;
class QWidget;

namespace cyclora::platform {

// A window made as a plain widget is a dialog, named by its caption.
void readAsDialog(QWidget& window);

// A checkable button of an exclusive group (a tool button, which Qt calls a check box) is one of
// a set of radio buttons.
void readAsRadioButton(QAbstractButton& button);

} // namespace cyclora::platform
