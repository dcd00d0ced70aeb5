#pragma once
// What every window may read and change of the program's shared state. The main window owns it
// and implements this interface; the other windows get the interface, never the main window, so
// the window libraries depend on it and not on the program above them.
#include "appearance/chart_attributes.h"
#include "engine/date.h"
#include "shared_state/app_context.h"
#include "shared_state/chart_page.h"

#include <QDate>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

class QWidget;

namespace cyclora::namesdb {
class NamesDatabase;
}

namespace cyclora::shared {

// Tells open windows that what the charts show has changed (date, person, attributes).
class StateNotifier final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void chartChanged();
};

class SharedState {
public:
    virtual ~SharedState() = default;

    virtual AppContext& context() = 0;
    virtual StateNotifier& notifier() = 0;

    // The calculation date and the current person.
    virtual QDate calculationDate() const = 0;
    virtual engine::Date birthDate() const = 0;
    virtual QString selectedPersonName() const = 0;
    virtual int selectedGroupIndex() const = 0;
    virtual int selectedPersonIndex() const = 0;
    // Shows the given person (indexes into the database); out-of-range indexes fall back to 0.
    virtual void selectPerson(int group, int person) = 0;

    // The live names database and the file it belongs to.
    virtual namesdb::NamesDatabase& namesDatabase() = 0;
    virtual QString dbFileName() const = 0;
    virtual void setDbFileName(const QString& fileName) = 0;

    virtual appearance::ChartAttributes& chartAttributes() = 0;
    // The small image list, indexed by artwork::SmallWeatherImage.
    virtual const QList<QIcon>& smallWeather() const = 0;
    virtual ChartPage shownPage() const = 0;
    // The x of the last mouse press on a chart, and the chart column under an x (0..31).
    virtual int lastChartX() const = 0;
    virtual int chartColumnAt(int x) const = 0;

    // Repaints the chart shown and tells open windows.
    virtual void RedrawChart() = 0;
    // Shows a topic of the help file by its number (0 About, 4 Overview, 5 day info, 6 forecast,
    // 7 names database, 10 getting started), or says that the file is missing.
    virtual void OpenHelpTopic(int topic) = 0;

    // A window's remembered place: restored on creation, stored at close, under its objectName.
    // Without `withSize` only the top and left edges are kept. A place off every screen is not
    // restored: the window is centred instead.
    virtual void restoreWindowPosition(QWidget& window, bool withSize) = 0;
    virtual void storeWindowPosition(const QWidget& window, bool withSize) = 0;
};

} // namespace cyclora::shared
