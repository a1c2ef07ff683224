#pragma once
// Waits until files just written have settled (io/FileIdentity.h), so that a test can show what
// the program remembers of a file it may trust by its identity alone. A file that never settles
// within a few seconds fails the test.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "io/FileIdentity.h"

inline void WaitUntilSettled(const std::vector<std::string>& paths) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (const std::string& path : paths) {
    for (;;) {
      const std::optional<FileIdentity> identity = FileIdentityOf(path);
      ASSERT_TRUE(identity.has_value()) << path;
      if (IsSettled(*identity)) break;
      ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << path << " never settles";
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
}
