#include "io/CodePages.h"

#include <gtest/gtest.h>

TEST(CodePages, SingleByteTextsBecomeUtf8) {
  EXPECT_EQ(Windows1252ToUtf8("Z\xFCrich S\xFC"
                              "d"),
            "Zürich Süd");
  // 0x80 is the euro sign in Windows-1252 and a control character in Latin-1.
  EXPECT_EQ(Windows1252ToUtf8("\x80 5"), "€ 5");
  EXPECT_EQ(Latin1ToUtf8("\x80"), "\xC2\x80");
  // Bytes Windows-1252 leaves unassigned keep their Latin-1 meaning.
  EXPECT_EQ(Windows1252ToUtf8("\x81"), "\xC2\x81");
  EXPECT_EQ(ToUtf8("Zürich", SingleByteCodePage::Utf8), "Zürich");
  EXPECT_EQ(ToUtf8("plain", SingleByteCodePage::Latin1), "plain");
}
