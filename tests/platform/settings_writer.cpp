// Writes settings in an endless loop until it is killed; used by the kill test. Every state it
// leaves between two writes has Counter = n and Text of textLength(n) or textLength(n - 1).
#include "platform/settings_store.h"
#include "settings_writer_text.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    using namespace cyclora::platform;
    SettingsStore store(QString::fromLocal8Bit(argv[1]));
    RegistryKey key(store);
    if (!key.openKey(QString::fromLatin1(RegistryKey::programKey), true))
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    // Go on from the counter a killed writer left, first completing its pair, so every state
    // keeps the rule above.
    const QVariant stored =
        store.value(QString::fromLatin1(RegistryKey::programKey), QStringLiteral("Counter"));
    for (qint32 n = stored.toInt();; ++n) {
        key.writeInteger(QStringLiteral("Counter"), n);
        key.writeString(QStringLiteral("Text"), QString(textLength(n), QLatin1Char('x')));
    }
}
