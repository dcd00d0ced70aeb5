/*
 * Two event filters give controls desktop habits. One filters out wheel events over a widget
 * without the focus. The other watches a date edit's inner line edit and, after a left click,
 * selects the section under the cursor. Each filter is parented to the widget it serves (the date
 * edit for the second), so it lives and dies with it.
 */
#include "windows/desktop/input_habits.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace cyclora::platform {

namespace {

class UnfocusedWheelFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && !widget->hasFocus()) {
                // Ignored and filtered out: the widget never sees the turn, and as an unaccepted
                // wheel event it can still go on to a parent such as a scroll area.
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

class SectionClickFilter final : public QObject {
public:
    explicit SectionClickFilter(QDateTimeEdit& edit) : QObject(&edit), edit_(edit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // After the click has placed the cursor, the edit knows the section under it.
            QTimer::singleShot(0, &edit_, [edit = &edit_] {
                // A drag that selected text keeps its selection; only a plain click selects the
                // section.
                const auto* line = edit->findChild<QLineEdit*>();
                if (line && !line->hasSelectedText())
                    edit->setSelectedSection(edit->currentSection());
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDateTimeEdit& edit_;
};

} // namespace

void ignoreWheelUnlessFocused(QWidget& widget) {
    // StrongFocus leaves out wheel focus, so the wheel alone cannot focus the widget and then turn
    // it.
    widget.setFocusPolicy(Qt::StrongFocus);
    widget.installEventFilter(new UnfocusedWheelFilter(&widget));
}

void selectSectionOnClick(QDateTimeEdit& edit) {
    // Without an inner line edit nothing is installed.
    if (auto* line = edit.findChild<QLineEdit*>())
        line->installEventFilter(new SectionClickFilter(edit));
}

} // namespace cyclora::platform
