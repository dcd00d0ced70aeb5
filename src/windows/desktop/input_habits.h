#pragma once
// Small habits of the desktop the program was made for, for any window's controls.
class QDateTimeEdit;
class QWidget;

namespace cyclora::platform {

// The wheel over a list or tab bar that has no focus is ignored (it scrolls once focused), so a
// wheel turn meant for something else never changes a choice behind the user's back.
void ignoreWheelUnlessFocused(QWidget& widget);

// A single click in a date picker selects the day, month or year under the pointer, so typed
// digits replace it at once.
void selectSectionOnClick(QDateTimeEdit& edit);

} // namespace cyclora::platform
