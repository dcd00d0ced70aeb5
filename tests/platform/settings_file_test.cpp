// The REGEDIT4 text form: what is read, what is refused, and that writing keeps everything.
#include "platform/settings_file.h"

#include <gtest/gtest.h>

using namespace cyclora::platform;
using regfile::Value;

namespace {

QByteArray bytes(const char* text) { return QByteArray(text); }

} // namespace

TEST(SettingsFile, ReadsKeysAndTypedValues) {
    // One key followed by typed values: a dword in hex, a quoted string with backslash escapes,
    // the default value written as @, a comment line, and hex data continued onto the next line by
    // a trailing backslash.
    const auto document = regfile::parse(bytes("REGEDIT4\r\n\r\n"
                                               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora]\r\n"
                                               "\"Person_Index\"=dword:0000000a\r\n"
                                               "\"Minus\"=dword:ffffffff\r\n"
                                               "\"DB_Name\"=\"C:\\\\x \\\"y\\\".rec\"\r\n"
                                               "@=\"default\"\r\n"
                                               "; a comment\r\n"
                                               "\"Bin\"=hex:01,02,\\\r\n"
                                               "  03\r\n"));
    ASSERT_TRUE(document);
    ASSERT_EQ(document->keys.size(), 1);
    const regfile::Key& key = document->keys[0];
    EXPECT_EQ(key.path, QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora"));
    // There are five values because the comment line adds none.
    ASSERT_EQ(key.values.size(), 5);
    EXPECT_EQ(key.values[0], (Value{QStringLiteral("Person_Index"), Value::Type::Integer, 10, {}}));
    // dword:ffffffff reads as the signed 32-bit value -1, not as 4294967295.
    EXPECT_EQ(key.values[1].integer, -1);
    EXPECT_EQ(key.values[2].text, QStringLiteral("C:\\x \"y\".rec"));
    EXPECT_EQ(key.values[3].name, QString());
    // Hex data is kept as Raw text with the continuation joined and the indentation dropped, so it
    // can be written back as it was.
    EXPECT_EQ(key.values[4],
              (Value{QStringLiteral("Bin"), Value::Type::Raw, 0, QStringLiteral("hex:01,02,03")}));
}

TEST(SettingsFile, EmptyFileIsAnEmptyDocument) {
    // Empty input, or input of blank lines only, has no REGEDIT4 header, yet it parses to an empty
    // document instead of failing.
    EXPECT_EQ(regfile::parse(QByteArray()), regfile::Document{});
    EXPECT_EQ(regfile::parse(bytes("\n \n")), regfile::Document{});
}

TEST(SettingsFile, RefusesWhatIsNoSettingsFile) {
    // Each of these is refused: the version 5 header, a value before any key, a dword with no
    // digits, with nine digits, with a non-hex digit or with a sign, an unterminated string, a
    // string with text after it, an unquoted number, an unquoted name, an unclosed key, an empty
    // key, and bytes that are not valid UTF-8.
    const char* damaged[] = {
        "Windows Registry Editor Version 5.00\n",
        "REGEDIT4\n\"Value before any key\"=dword:00000001\n",
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\X]\n\"A\"=dword:\n",
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\X]\n\"A\"=dword:123456789\n",
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\X]\n\"A\"=dword:0000000g\n",
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\X]\n\"A\"=dword:-0000001\n",
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\X]\n\"A\"=\"unterminated\n",
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\X]\n\"A\"=\"text\" trailing\n",
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\X]\n\"A\"=42\n",
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\X]\nA=\"no quotes\"\n",
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\X\n",
        "REGEDIT4\n[]\n",
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\X]\n\"A\"=\"\xE9t\xE9\"\n", // Windows-1252, not UTF-8
    };
    for (const char* text : damaged)
        EXPECT_FALSE(regfile::parse(bytes(text))) << text;
}

TEST(SettingsFile, NamesTwiceInAnyCaseAreMergedTheLaterWinning) {
    // Key paths and value names compare without regard to case, so the two keys become one key
    // holding one value, and the later 2 replaces the earlier 1.
    const auto document = regfile::parse(bytes("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\A]\n"
                                               "\"Top\"=dword:00000001\n"
                                               "[hkey_local_machine\\a]\n"
                                               "\"TOP\"=dword:00000002\n"));
    ASSERT_TRUE(document);
    ASSERT_EQ(document->keys.size(), 1);
    ASSERT_EQ(document->keys[0].values.size(), 1);
    EXPECT_EQ(document->keys[0].values[0].integer, 2);
}

TEST(SettingsFile, WritesRegeditFormAndReadsItBack) {
    regfile::Document document;
    // The Raw value keeps its hex:00 text unchanged. The nameless value is written as @, and -2
    // goes out as fffffffe, its 32-bit two's complement.
    document.keys.append({QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora"),
                          {{QStringLiteral("Person_Group"), Value::Type::Integer, 10, {}},
                           {QStringLiteral("DB_Name"), Value::Type::String, 0,
                            QStringLiteral("/home/\u00e5sa/\"odd\"\\name\nwith a break.rec")},
                           {QStringLiteral("Old"), Value::Type::Raw, 0, QStringLiteral("hex:00")},
                           {QString(), Value::Type::Integer, -2, {}}}});
    document.keys.append({QStringLiteral("HKEY_LOCAL_MACHINE\\Empty"), {}});
    const QByteArray text = regfile::format(document);
    // The written text uses LF line ends and ends each key with a blank line. In strings, the
    // quote, the backslash and the line break are escaped, the break as \n, while the non-ASCII
    // letter is written as plain UTF-8.
    EXPECT_EQ(text, QStringLiteral(
                        "REGEDIT4\n\n"
                        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora]\n"
                        "\"Person_Group\"=dword:0000000a\n"
                        "\"DB_Name\"=\"/home/\u00e5sa/\\\"odd\\\"\\\\name\\nwith a break.rec\"\n"
                        "\"Old\"=hex:00\n"
                        "@=dword:fffffffe\n"
                        "\n"
                        "[HKEY_LOCAL_MACHINE\\Empty]\n"
                        "\n")
                        .toUtf8());
    // Parsing the written text must give back the same document, with the escapes and the negative
    // number undone.
    EXPECT_EQ(regfile::parse(text), document);
}

TEST(SettingsFile, WhatIsReadIsWrittenSoThatItReadsTheSame) {
    // Inputs that once read differently after writing (found by fuzzing).
    const char* texts[] = {
        "REGEDIT4\n[K]\n\"Kept\"=hex(2):41,00 \\",           // continued at the end of the file
        "REGEDIT4\n[K]\n\"Kept\"=hex:41, \\\n\n\"B\"=\"x\"", // continued by an empty line
        "REGEDIT4\n[ K ]\n\"\"=\"at\"\n\"\\q\"=\"\\\\\"",
    };
    for (const char* text : texts) {
        const auto document = regfile::parse(bytes(text));
        ASSERT_TRUE(document) << text;
        // Only equality of the parsed documents is required, not identical text, so writing may
        // change spelling as long as the reading stays the same.
        EXPECT_EQ(regfile::parse(regfile::format(*document)), document) << text;
    }
}
