// A remembered place is used only where the window's title can still be grabbed.
#include "settings/screen_placement.h"

#include <gtest/gtest.h>

using cyclora::settings::titleAreaOnScreen;

TEST(ScreenPlacement, TitleAreaMustLieOnAnAvailableScreen) {
    // Both lists are rectangles in one desktop space, so the second monitor begins at x 1024,
    // right of the first.
    const QList<QRect> oneScreen{QRect(0, 0, 1024, 768)};
    const QList<QRect> twoScreens{QRect(0, 0, 1024, 768), QRect(1024, 0, 1920, 1080)};
    struct Case {
        const char* label;
        QRect frame;
        QList<QRect> screens;
        bool expected;
    };
    // Every frame is 722 by 575. At x -600 its right edge reaches 122 and is accepted; at x -680
    // only 42 pixels remain and it is rejected. A top at -5 fails even with the whole width on
    // screen. An empty screen list always fails.
    const Case cases[] = {
        {"inside", QRect(100, 100, 722, 575), oneScreen, true},
        {"above and left of the screen", QRect(-82, -176, 722, 575), oneScreen, false},
        {"title just above the top edge", QRect(100, -5, 722, 575), oneScreen, false},
        {"mostly off to the left, title still grabbable", QRect(-600, 100, 722, 575), oneScreen,
         true},
        {"only a sliver on screen", QRect(-680, 100, 722, 575), oneScreen, false},
        {"below the bottom edge", QRect(100, 760, 722, 575), oneScreen, false},
        {"on a second monitor", QRect(1500, 200, 722, 575), twoScreens, true},
        {"the second monitor is gone", QRect(1500, 200, 722, 575), oneScreen, false},
        {"no screens at all", QRect(100, 100, 722, 575), {}, false},
    };
    // All cases run in one test, so each failure carries its label to show which case it was.
    for (const Case& c : cases)
        EXPECT_EQ(titleAreaOnScreen(c.frame, c.screens), c.expected) << c.label;
}
