#pragma once
// One family's live example in the chart settings window (Example1, Example2, Example3).
#include "appearance/rhythm_family.h"

#include <QWidget>

#include <functional>

namespace cyclora::appearance {

class RhythmExampleView final : public QWidget {
    Q_OBJECT
public:
    RhythmExampleView(RhythmFamily family, const ChartAttributes& attributes,
                      std::function<ColourScheme()> scheme, QWidget* parent);

    RhythmFamily family() const { return family_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RhythmFamily family_;
    const ChartAttributes& attributes_;
    std::function<ColourScheme()> scheme_;
};

} // namespace cyclora::appearance
