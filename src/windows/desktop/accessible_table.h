#pragma once
// A painted widget read as a table by screen readers: rows and columns of named cells, column
// headers, and a current cell that takes the focus with the widget. The widget paints; the texts
// come from the functions given, asked afresh each time, so they are never out of date.
#include <QRect>
#include <QString>

#include <functional>

class QAccessibleInterface;
class QWidget;

namespace cyclora::platform {

struct AccessibleTable {
    std::function<int()> rowCount;
    std::function<int()> columnCount;
    std::function<QString(int row, int column)> cellName;
    std::function<QString(int column)> columnHeader;
    std::function<QString(int row)> rowHeader;
    std::function<int()> currentRow;
    std::function<int()> currentColumn;
    // In the widget's coordinates.
    std::function<QRect(int row, int column)> cellRect;
};

// Drops the interface Qt may have made for the widget already (a name set while it was built
// asks for one), so the next one comes from the factories installed since.
void forgetAccessible(QWidget& widget);

// From now on the widget is this table to a screen reader.
void makeAccessibleTable(QWidget& widget, AccessibleTable table);

// The widget's current cell, or null when it is no accessible table or has no rows.
QAccessibleInterface* currentAccessibleCell(QWidget& widget);

// The current cell changed (another row, the widget took the focus): a screen reader hears it.
void announceCurrentCell(QWidget& widget);

// Every value moved (another day or person): the cells are made anew, so a screen reader sees a
// new cell take the focus and says its values.
void announceNewValues(QWidget& widget);

} // namespace cyclora::platform
