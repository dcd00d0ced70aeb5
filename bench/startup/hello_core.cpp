// The yardstick for the command-line benchmark: the least a Qt Core program does to print a line.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    std::puts("Hello, world");
    return 0;
}
