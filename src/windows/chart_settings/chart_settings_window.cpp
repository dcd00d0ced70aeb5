/*
 * Builds a fixed-size dialog with three framed groups, one per rhythm family. Each group holds a
 * row per rhythm (name label, colour button, style list, width list) and a live example view of
 * that family. Every row control carries its rhythm index in a dynamic property, so one set of
 * slots serves all rows by reading it back with rhythmOf. Each edit copies the session's
 * attributes, changes one entry and hands the whole set back, then repaints only that row's label
 * and its family's example. Showing the dialog takes a backup for Cancel, and every close passes
 * through done, which stores the window's place.
 */
#include "windows/chart_settings/chart_settings_window.h"

#include "appearance/colour_blind_safe.h"
#include "appearance/rhythm_pen.h"
#include "platform/dialog_service.h"
#include "platform/message_service.h"
#include "platform/qt_text.h"
#include "session/session.h"
#include "windows/chart_settings/rhythm_example_view.h"
#include "windows/place/window_place.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace cyclora::appearance {

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// Control names of each rhythm's row: label, colour button, style list, width list.
struct RowNames {
    const char* label;
    const char* button;
    const char* style;
    const char* width;
};
// Indexed by rhythm number in buildFrame, so the entries follow the order of engine::Rhythm.
constexpr RowNames rowNames[engine::rhythmCount] = {
    {"PHL", "PHB", "PHST", "PHSZ"},         {"EML", "EMB", "EMST", "EMSZ"},
    {"INTLL", "INTLB", "INTLST", "INTLSZ"}, {"INTVL", "INTVB", "INTVST", "INTVSZ"},
    {"WSL", "WSB", "WSST", "WSSZ"},         {"MAL", "MAB", "MAST", "MASZ"},
    {"PAL", "PAB", "PAST", "PASZ"},         {"AEL", "AEB", "AEST", "AESZ"},
    {"AWL", "AWB", "AWST", "AWSZ"},         {"SPL", "SPB", "SPST", "SPSZ"},
};

struct FamilyFrame {
    const char* caption;
    const char* example;
    const char* exampleHint;
    int exampleHeight;
};
// Indexed by static_cast<int>(family). exampleHeight sets the height of that family's example
// view: 101 for the taller primary frame and 75 for the others.
constexpr FamilyFrame frames[rhythmFamilyCount] = {
    {" Primary charts ", "Example1", "Primary charts example", 101},
    {" Secondary charts ", "Example2", "Secondary charts example", 75},
    {" I-Ching charts ", "Example3", "IChing charts example", 75},
};

// Name of the dynamic property put on all four controls of a row; its value is the rhythm index
// that rhythmOf reads back.
constexpr const char* rhythmProperty = "rhythm";

// Styles of "Monochrome ", by rhythm: each family counts Solid, Dash, Dot (DashDot).
constexpr std::uint8_t monochromeStyles[engine::rhythmCount] = {0, 1, 2, 3, 0, 1, 2, 0, 1, 2};

// Column places inside a frame.
constexpr int labelX = 8, labelWidth = 92;
constexpr int colourX = 106, colourWidth = 64;
constexpr int styleX = 180, styleWidth = 108;
constexpr int widthX = 298, widthWidth = 52;
constexpr int exampleX = 362;
// Row k of a frame sits at y = 34 + 26k, so the third row (k = 2) is at 86; rows are 22 high,
// which leaves 4 pixels between them.
constexpr int headingY = 16, firstRowY = 34, rowStep = 26, rowHeight = 22;

} // namespace

ChartSettingsWindow::ChartSettingsWindow(session::Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QLatin1String(windowName));
    setWindowTitle(s(" Chart Settings"));
    setFont(QFont(s("Sans Serif"), 8));
    setFixedSize(569, 462);
    // Modal to the main window only, so a help window opened meanwhile (F1) can still be used.
    setWindowModality(Qt::WindowModal);

    // The frames stack down the dialog at 4, 152 and 274. Each is 553 wide, so all share a right
    // edge at 561.
    buildFrame(RhythmFamily::Primary, QRect(8, 4, 553, 144));
    buildFrame(RhythmFamily::Secondary, QRect(8, 152, 553, 118));
    buildFrame(RhythmFamily::IChing, QRect(8, 274, 553, 118));

    struct ButtonRow {
        const char* name;
        const char* caption;
        const char* hint;
        int x;
        void (ChartSettingsWindow::*click)();
        int width = 85;
    };
    // The buttons share y 416 and default to width 85 with 8-pixel gaps, so the second starts at 8
    // + 85 + 8 = 101. Ok at 476 ends at 561, in line with the frames' right edge.
    const ButtonRow buttons[] = {
        {"SetMonoBtn", "Monochrome ", "Default settings for black&white printers", 8,
         &ChartSettingsWindow::makeMonochrome},
        {"LoadDefBtn", "By default", "Set all charts into initial values", 101,
         &ChartSettingsWindow::restoreDefaults},
        // Notes is narrower than the rest, to leave the preset beside it room for its caption.
        {"NotesBtn", "Notes", "Additional info", 194, &ChartSettingsWindow::showNotes, 68},
        {"ColourBlindBtn", "Colour-blind safe",
         "Colours that people with a colour-vision deficiency tell apart, and a line style each",
         270, &ChartSettingsWindow::makeColourBlindSafe, 105},
        {"CancelBtn", "Cancel", "Cancel changes and close form", 383,
         &ChartSettingsWindow::cancelEdits},
        {"OkBtn", "Ok", "Accept changes and close form", 476, &QDialog::accept},
    };
    for (const ButtonRow& row : buttons) {
        auto* button = new QPushButton(s(row.caption), this);
        button->setObjectName(s(row.name));
        button->setToolTip(s(row.hint));
        // Without this, a focused button in a dialog becomes the default and Enter would click it.
        button->setAutoDefault(false);
        button->setGeometry(row.x, 416, row.width, 27);
        // Ok goes to QDialog::accept, which ends in done() like every other way of closing.
        connect(button, &QPushButton::clicked, this, row.click);
    }

    // Label colours and examples depend on the scheme, so a scheme change redraws them from the
    // current attributes.
    connect(&session_, &session::Session::colourSchemeChanged, this,
            &ChartSettingsWindow::showAttributes);
    // false: only the top and left edges are kept, since the size is fixed.
    settings::restoreWindowPlace(*this, session_.context().settings, false);
}

ChartSettingsWindow::~ChartSettingsWindow() = default;

// Adds one family's frame, its column headings, one row per rhythm of the family and the example
// view. Rows go into rows_ at the global rhythm index firstRhythm(family) + k. So rows_ and
// examples_ are complete only after all three frames are built.
void ChartSettingsWindow::buildFrame(RhythmFamily family, const QRect& place) {
    const FamilyFrame& f = frames[static_cast<int>(family)];
    auto* frame = new QGroupBox(s(f.caption), this);
    frame->setGeometry(place);
    const std::pair<const char*, int> headings[] = {
        {"Style", styleX}, {"Width", widthX}, {"Example", exampleX}};
    for (const auto& [caption, x] : headings)
        (new QLabel(s(caption), frame))->setGeometry(x, headingY, 80, 16);

    QFont bold = font();
    bold.setBold(true);
    for (int k = 0; k < rhythmCountOf(family); ++k) {
        const int rhythm = firstRhythm(family) + k;
        const RowNames& names = rowNames[rhythm];
        const QString rhythmName =
            platform::toQString(engine::rhythmName(static_cast<engine::Rhythm>(rhythm)));
        const int y = firstRowY + k * rowStep;
        Row& row = rows_[static_cast<std::size_t>(rhythm)];

        row.label = new QLabel(rhythmName, frame);
        row.label->setObjectName(s(names.label));
        row.label->setFont(bold);
        row.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.label->setGeometry(labelX, y, labelWidth, rowHeight);

        row.colour = new QPushButton(s("Color"), frame);
        row.colour->setObjectName(s(names.button));
        row.colour->setToolTip(s("Select chart's color"));
        row.colour->setAccessibleName(rhythmName + s(" color"));
        row.colour->setAutoDefault(false);
        row.colour->setGeometry(colourX, y, colourWidth, rowHeight);

        row.style = new QComboBox(frame);
        row.style->setObjectName(s(names.style));
        row.style->addItems({s("Solid"), s("Dash"), s("Dot"), s("DashDot"), s("DashDotDot")});
        row.style->setToolTip(s("Select chart's style"));
        row.style->setAccessibleName(rhythmName + s(" style"));
        row.style->setGeometry(styleX, y, styleWidth, rowHeight);

        row.width = new QComboBox(frame);
        row.width->setObjectName(s(names.width));
        row.width->addItems({s("1"), s("2"), s("3")});
        row.width->setToolTip(s("Select chart's width"));
        row.width->setAccessibleName(rhythmName + s(" width"));
        row.width->setGeometry(widthX, y, widthWidth, rowHeight);

        // The label gets the property too, although only the colour button and the two lists are
        // connected below.
        for (QObject* control :
             {static_cast<QObject*>(row.label), static_cast<QObject*>(row.colour),
              static_cast<QObject*>(row.style), static_cast<QObject*>(row.width)})
            control->setProperty(rhythmProperty, rhythm);

        QPushButton* button = row.colour;
        // Each lambda captures its own control, so the shared slot knows which row was used. Using
        // `this` as context drops the connection when the dialog is destroyed.
        connect(button, &QPushButton::clicked, this, [this, button] { chooseColour(button); });
        QComboBox* style = row.style;
        connect(style, &QComboBox::activated, this, [this, style] { applyStyle(style); });
        QComboBox* width = row.width;
        connect(width, &QComboBox::activated, this, [this, width] { applyWidth(width); });
    }

    // The view keeps a reference to the session's attribute set and asks for the scheme at each
    // paint, so update() alone shows the latest values.
    auto* example = new RhythmExampleView(
        family, session_.chartAttributes(), [this] { return session_.colourScheme(); }, frame);
    example->setObjectName(s(f.example));
    example->setToolTip(s(f.exampleHint));
    example->setAccessibleName(s(f.exampleHint));
    example->setGeometry(exampleX, firstRowY, 181, f.exampleHeight);
    examples_[static_cast<std::size_t>(family)] = example;
}

// A null control, or one without the property, gives -1, which every slot checks before indexing.
int ChartSettingsWindow::rhythmOf(const QObject* control) {
    const QVariant rhythm = control ? control->property(rhythmProperty) : QVariant();
    return rhythm.isValid() ? rhythm.toInt() : -1;
}

const ChartAttribute& ChartSettingsWindow::attribute(int rhythm) const {
    return session_.chartAttributes()[static_cast<std::size_t>(rhythm)];
}

void ChartSettingsWindow::changeAttribute(int rhythm, const ChartAttribute& changed) {
    ChartAttributes attributes = session_.chartAttributes();
    attributes[static_cast<std::size_t>(rhythm)] = changed;
    session_.setChartAttributes(attributes);
}

void ChartSettingsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    beginEditing();
}

void ChartSettingsWindow::beginEditing() {
    // Taken each time the window opens, not when it gets the focus back from the colour dialog,
    // so Cancel puts back what was there before the window opened.
    backup_ = session_.chartAttributes();
    showAttributes();
}

void ChartSettingsWindow::showLabelColour(int rhythm) {
    QLabel* label = rows_[static_cast<std::size_t>(rhythm)].label;
    QPalette palette = label->palette();
    // The name is drawn in the colour rhythmNameColour gives for this attribute and the current
    // scheme.
    palette.setColor(QPalette::WindowText,
                     rhythmNameColour(attribute(rhythm), session_.colourScheme()));
    label->setPalette(palette);
}

void ChartSettingsWindow::showAttributes() {
    for (int rhythm = 0; rhythm < engine::rhythmCount; ++rhythm) {
        const ChartAttribute& a = attribute(rhythm);
        const Row& row = rows_[static_cast<std::size_t>(rhythm)];
        showLabelColour(rhythm);
        // Selecting by program raises no user change (the lists report `activated` only).
        row.width->setCurrentIndex(a.width - 1);
        row.style->setCurrentIndex(a.style);
    }
    for (RhythmExampleView* example : examples_)
        example->update();
}

void ChartSettingsWindow::redrawExample(int rhythm) {
    examples_[static_cast<std::size_t>(familyOf(rhythm))]->update();
}

void ChartSettingsWindow::chooseColour(const QPushButton* button) {
    const int rhythm = rhythmOf(button);
    if (rhythm < 0)
        return;
    // The dialog starts from the colour it gave last time, not from the rhythm's.
    const std::optional<QColor> chosen = session_.context().dialogs.colour(lastColour_);
    // An empty result leaves the attribute and lastColour_ unchanged.
    if (!chosen)
        return;
    lastColour_ = *chosen;
    ChartAttribute changed = attribute(rhythm);
    // Packs red into the lowest byte, green into the next and blue into the third. For example,
    // red 255, green 128, blue 0 gives 255 + 128 × 256 = 33023.
    changed.colour =
        static_cast<std::int32_t>(chosen->red() | (chosen->green() << 8) | (chosen->blue() << 16));
    changeAttribute(rhythm, changed);
    showLabelColour(rhythm);
    redrawExample(rhythm);
}

void ChartSettingsWindow::applyStyle(const QComboBox* list) {
    const int rhythm = rhythmOf(list);
    // An index of -1 means no item is selected, and nothing changes then.
    if (rhythm < 0 || list->currentIndex() < 0)
        return;
    ChartAttribute changed = attribute(rhythm);
    // List indexes match style values one to one, in the order the items were added.
    changed.style = static_cast<std::uint8_t>(list->currentIndex());
    changeAttribute(rhythm, changed);
    redrawExample(rhythm);
}

void ChartSettingsWindow::applyWidth(const QComboBox* list) {
    const int rhythm = rhythmOf(list);
    if (rhythm < 0 || list->currentIndex() < 0)
        return;
    ChartAttribute changed = attribute(rhythm);
    // Index 0 is width 1, so "3" at index 2 gives width 3.
    changed.width = list->currentIndex() + 1;
    changeAttribute(rhythm, changed);
    redrawExample(rhythm);
}

// Keeps every colour; only the styles follow monochromeStyles, and every width becomes 1.
void ChartSettingsWindow::makeMonochrome() {
    ChartAttributes attributes = session_.chartAttributes();
    for (int rhythm = 0; rhythm < engine::rhythmCount; ++rhythm) {
        attributes[static_cast<std::size_t>(rhythm)].style = monochromeStyles[rhythm];
        attributes[static_cast<std::size_t>(rhythm)].width = 1;
    }
    session_.setChartAttributes(attributes);
    showAttributes();
}

void ChartSettingsWindow::makeColourBlindSafe() {
    session_.setChartAttributes(colourBlindSafeAttributes());
    showAttributes();
}

void ChartSettingsWindow::restoreDefaults() {
    session_.setChartAttributes(defaultAttributes());
    showAttributes();
}

void ChartSettingsWindow::showNotes() {
    session_.context().messages.ask(
        s("Chart notes"),
        s("Dotted or dashed styles are not available on Win95/98 \n"
          "Dotted or dashed styles are not available when the Width property is not 1 \n"),
        platform::MessageButtons::Ok, platform::MessageIcon::None);
}

void ChartSettingsWindow::cancelEdits() {
    // The backup goes back before reject(). Esc and the close box call reject() without passing
    // through here, so they keep the edits.
    session_.setChartAttributes(backup_);
    reject();
}

void ChartSettingsWindow::done(int result) {
    // Every way of closing (Ok, Cancel, the close box, Esc) ends here.
    settings::storeWindowPlace(*this, session_.context().settings, false);
    QDialog::done(result);
}

} // namespace cyclora::appearance
