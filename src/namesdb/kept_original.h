#pragma once
// A database file that the loader has to replace is first kept under a name of its own, which no
// save ever writes: "db.rec.1.orig", the first free number.
#include <QString>

namespace cyclora::namesdb {

// The path the file was kept under, or empty when no copy could be made.
QString keepOriginal(const QString& path);

// What the user is told once, when the file at path was replaced and kept as `kept`.
QString replacedDatabaseMessage(const QString& path, const QString& kept);

} // namespace cyclora::namesdb
