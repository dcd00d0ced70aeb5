#pragma once
// The keys the program handles before the focused control, for every window that has such keys.
// A row names the window (its objectName), the key, the modifier it needs, the command it runs
// (the objectName of a QAction of that window) and whether the key is consumed.
#include <Qt>

#include <span>
#include <string_view>

namespace cyclora::app {

enum class KeyCondition {
    None,           // any modifiers
    Alt,            // Alt held down
    Ctrl,           // Ctrl held down
    AltWithoutCtrl, // Alt held down, Ctrl not
};

enum class KeyConsumed {
    Yes,    // when the row's condition holds (Insert without Ctrl reaches the focused control)
    Always, // even without the modifier: the key never reaches a control of that window
};

struct KeyBinding {
    std::string_view window;
    int key;
    KeyCondition condition;
    std::string_view command;
    KeyConsumed consumed;
};

std::span<const KeyBinding> keyTable();

struct KeyDecision {
    std::string_view command; // empty when no row's condition holds
    bool consumed = false;
};

// The first row of the window and key whose condition holds runs; the key is consumed when that
// row says so, or when any row of the key consumes it always. Shift is ignored.
KeyDecision decideKey(std::string_view window, int key, Qt::KeyboardModifiers modifiers);

} // namespace cyclora::app
