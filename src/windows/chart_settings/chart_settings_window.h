#pragma once
// The chart settings window: colour, line style and width of every rhythm's curve, with a live
// example of each family. Changes go into the session's chart attributes at once;
// Cancel puts back the copy taken when the window was opened, Ok and the close box keep them.
#include "appearance/chart_attributes.h"
#include "appearance/rhythm_family.h"

#include <QColor>
#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace cyclora::session {
class Session;
}

namespace cyclora::appearance {

class RhythmExampleView;

class ChartSettingsWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChartSettingsWindow)
public:
    static constexpr char windowName[] = "CColors";

    explicit ChartSettingsWindow(session::Session& session, QWidget* parent = nullptr);
    ~ChartSettingsWindow() override;

    // The rhythm index a row's control belongs to (its "rhythm" property), or -1.
    static int rhythmOf(const QObject* control);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Row {
        QLabel* label = nullptr;
        QPushButton* colour = nullptr;
        QComboBox* style = nullptr;
        QComboBox* width = nullptr;
    };

    void buildFrame(RhythmFamily family, const QRect& place);
    void beginEditing();
    void showAttributes();
    void redrawExample(int rhythm);
    void showLabelColour(int rhythm);
    const ChartAttribute& attribute(int rhythm) const;
    // Hands the session every attribute with this one changed.
    void changeAttribute(int rhythm, const ChartAttribute& changed);

    void chooseColour(const QPushButton* button);
    void applyStyle(const QComboBox* list);
    void applyWidth(const QComboBox* list);
    void makeMonochrome();
    void makeColourBlindSafe();
    void restoreDefaults();
    void showNotes();
    void cancelEdits();

    session::Session& session_;
    ChartAttributes backup_{};
    QColor lastColour_ = Qt::black;
    std::array<Row, engine::rhythmCount> rows_{};
    std::array<RhythmExampleView*, rhythmFamilyCount> examples_{};
};

} // namespace cyclora::appearance
