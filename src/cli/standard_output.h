#pragma once
// The end of a command that printed to standard output: what could not be written there (a full
// disk, a closed pipe) is an error, never a success.
namespace cyclora::cli {

// 0 when everything printed reached standard output, else 2 after a message on stderr.
int finishStandardOutput();

} // namespace cyclora::cli
