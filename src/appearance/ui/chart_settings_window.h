#pragma once
// TCColors, the chart settings window: colour, line style and width of every rhythm's curve,
// with a live example of each family. Changes go into the shared chartAttributes at once;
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

namespace cyclora::shared {
class SharedState;
}

namespace cyclora::appearance {

class RhythmExampleView;

class TCColors final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TCColors)
public:
    explicit TCColors(shared::SharedState& state, QWidget* parent = nullptr);
    ~TCColors() override;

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
    void FormActivate();
    void showAttributes();
    void redrawExample(int rhythm);
    void showLabelColour(int rhythm);
    ChartAttribute& attribute(int rhythm);

    void ColorBtnClick(const QPushButton* button);
    void StyleChange(const QComboBox* list);
    void WidthChange(const QComboBox* list);
    void SetMonoBtnClick();
    void LoadDefBtnClick();
    void NotesBtnClick();
    void OkBtnClick();
    void CancelBtnClick();

    shared::SharedState& state_;
    ChartAttributes backup_{};
    QColor lastColour_ = Qt::black;
    std::array<Row, engine::rhythmCount> rows_{};
    std::array<RhythmExampleView*, rhythmFamilyCount> examples_{};
};

} // namespace cyclora::appearance
