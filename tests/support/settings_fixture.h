#pragma once
// A settings store on a temporary file, written through the store's own API.
#include "platform/settings_store.h"
#include "temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

class SettingsFixture : public ::testing::Test {
protected:
    SettingsFixture() : store_(std::make_unique<cyclora::platform::SettingsStore>(path())) {}

    QString path() const { return dir_.path(QStringLiteral("settings/cyclora.reg")); }
    cyclora::platform::SettingsStore& store() { return *store_; }
    void set(const QString& key, const char* name, const QVariant& value) {
        store_->setValue(key, QString::fromUtf8(name), value);
    }
    // What the next start would read.
    cyclora::platform::SettingsStore reread() const {
        return cyclora::platform::SettingsStore(path());
    }
    // The store's folder becomes a plain file: every later write fails, whoever runs the test.
    void makeUnwritable() {
        ASSERT_TRUE(QDir(dir_.path(QStringLiteral("settings"))).removeRecursively());
        QFile blocker(dir_.path(QStringLiteral("settings")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    cyclora::testing::TempFolder dir_;
    std::unique_ptr<cyclora::platform::SettingsStore> store_;
};
