#pragma once
// The length of the text the kill test's writer stores with counter n: files of varying size, up
// to some 20 kB, so a kill often falls in the middle of writing one.
inline int textLength(int n) { return static_cast<int>((static_cast<long long>(n) * 397) % 20000); }
