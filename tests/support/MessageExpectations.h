/*
 * Compares one message recorded by the scripted platform, picked by zero-based index, with what a
 * GoogleTest test expects.
 */
#pragma once
// Checking one recorded message box in full: text, caption, buttons and icon.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "ScriptedPlatform.h"

inline void ExpectMessage(const CScriptedPlatform& platform, std::size_t index,
                          const std::string& text, const std::string& caption,
                          MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::Exclamation) {
  // Stops before an index past the end is read, but returns only from this helper; the calling
  // test runs on.
  ASSERT_LT(index, platform.Messages().size());
  const MessageRecord& m = platform.Messages()[index];
  // Non-fatal checks, so one run reports every field that differs.
  EXPECT_EQ(m.text, text);
  EXPECT_EQ(m.caption, caption);
  EXPECT_EQ(m.buttons, buttons);
  EXPECT_EQ(m.icon, icon);
}
