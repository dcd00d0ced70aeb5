#pragma once
// Proofs that the groups of a names file were found in the collation's order, kept in a small
// cache file. Checking the order of a file's records opens the collation; at start that costs
// ICU's collation code and data (about 2 MB of pages) for even a few dozen names. Groups whose
// proof is kept are taken as they stand. A proof is a hash of the records and of everything their
// order depends on (these rules, Qt, the ICU libraries and data, the locale): when any of them
// changes, the proof is simply not found and the order is checked again.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cyclora::namesdb {

// Where proofs are kept and looked for from now on; an empty path (the default) keeps none and
// finds none. A file that cannot be read or written only costs the check.
void keepOrderProofsIn(const QString& file);

// The proof that each group's records are in order; empty when proofs are not kept, or when the
// order cannot be tied to the libraries that make it (a Qt that collates without ICU).
QByteArray orderProofKey(const QList<QStringList>& groups);
bool orderProven(const QByteArray& key);
// Adds the proof to the file (the most recent few are kept).
void keepOrderProof(const QByteArray& key);

} // namespace cyclora::namesdb
