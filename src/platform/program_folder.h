#pragma once
// Where the program keeps its files. A portable install (the run script's) is one folder holding
// the binary and its data, written in place. An installed program (binary in bin/ with no data
// beside it: /usr, /usr/local, the .deb, an extracted copy) writes to the user's data folder and
// reads the files it ships from <binary folder>/../share/cyclora.
#include <QString>

namespace cyclora::platform {

struct ProgramFolder {
    QString path;         // writable: db.rec, its backups, forecast.htm, a fresh empty.rec
    QString shippedFiles; // read-only files of the install: empty.rec, pulsenta.chm
    bool installed = false;

    QString file(const QString& name) const { return path + u'/' + name; }
    QString shippedFile(const QString& name) const { return shippedFiles + u'/' + name; }
};

// binaryFolder: the folder of the running binary; dataHome: $XDG_DATA_HOME or its default.
// Decides only; touches no file.
ProgramFolder locateProgramFolder(const QString& binaryFolder, const QString& dataHome);
// The program folder of this process (needs a QCoreApplication).
ProgramFolder programFolder();

// For an installed program: creates the folder, links the shipped help file into it and, once per
// new version, copies the shipped empty.rec into it, so the database set-up meets it exactly once
// after an install or upgrade.
// A portable install needs nothing. Returns an error text, empty when all went well.
QString prepareProgramFolder(const ProgramFolder& folder, const QString& version);

} // namespace cyclora::platform
