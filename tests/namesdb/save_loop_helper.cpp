// Saves the two test databases in turn to the file named on the command line, forever, after
// clearing what an earlier (killed) run left, as the program does at start.
#include "namesdb/database_files.h"
#include "save_loop_contents.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    cyclora::namesdb::removeStaleSaves(path);
    const cyclora::namesdb::NamesDatabase databases[2] = {saveLoopDatabase(0), saveLoopDatabase(1)};
    for (unsigned long i = 0;; ++i) {
        if (!cyclora::namesdb::saveDatabase(databases[i % 2], path))
            return 1;
        if (i == 0) {
            std::puts("saving");
            std::fflush(stdout);
        }
    }
}
