#pragma once
// The directory of a help file checked before chmlib walks it: chmlib follows the chunk numbers
// stored there without looking back, so a chunk that leads to itself (or to an earlier one) would
// keep it walking for ever. In a sound file every index chunk leads only to chunks before it and
// every listing chunk only to chunks after it.
#include <QByteArray>

namespace cyclora::help {

// `file`: the whole help file.
bool chmDirectoryIsSound(const QByteArray& file);

} // namespace cyclora::help
