/*
 * Gives chosen widgets an accessible role Qt would not give them. setRole stores the role as a
 * dynamic property, installs a factory once, and drops any interface already made, so the next
 * query goes through the factory. The factory builds a Dialog-role widget interface or a
 * RadioButtonAccessible from that property. Objects without the property, or with another role,
 * get no interface from it.
 */
#include "windows/desktop/accessible_roles.h"

#include "windows/desktop/accessible_table.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QVariant>

namespace cyclora::platform {

namespace {

constexpr char roleProperty[] = "cycloraAccessibleRole";

class RadioButtonAccessible final : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

    // With no explicit name, the button's text serves, with every '&' removed; e.g. "&Primary" is
    // read as "Primary".
    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = button()->text().remove(QLatin1Char('&'));
        return text;
    }
    // Always checkable, with checked mirroring the button.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // A press acts only on an enabled button, through click, as a user's click would.
    void doAction(const QString& name) override {
        if (name == pressAction() && button()->isEnabled())
            button()->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* roleFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(roleProperty);
    if (!role.isValid())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The role was stored as an int, so it is cast back before the switch.
    switch (static_cast<QAccessible::Role>(role.toInt())) {
    case QAccessible::Dialog: return new QAccessibleWidget(widget, QAccessible::Dialog);
    case QAccessible::RadioButton:
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return new RadioButtonAccessible(button);
        // A non-button widget marked as a radio button gets no interface from this factory.
        return nullptr;
    default: return nullptr;
    }
}

void setRole(QWidget& widget, QAccessible::Role role) {
    // A function-local static, so the factory is installed only on the first call of the process.
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    (void)installed;
    widget.setProperty(roleProperty, static_cast<int>(role));
    forgetAccessible(widget);
}

} // namespace

void readAsDialog(QWidget& window) { setRole(window, QAccessible::Dialog); }

void readAsRadioButton(QAbstractButton& button) { setRole(button, QAccessible::RadioButton); }

} // namespace cyclora::platform
