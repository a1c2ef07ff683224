#pragma once
// GoogleTest side of the scripted platform: an unexpected call fails the running test, and
// answers left unused at the end fail it too.

#include <gtest/gtest.h>

#include "ScriptedPlatform.h"

class CTestPlatform : public CScriptedPlatform {
 public:
  CTestPlatform() : CScriptedPlatform([](const std::string& what) { ADD_FAILURE() << what; }) {}
  ~CTestPlatform() override {
    EXPECT_EQ(UnusedAnswers(), 0u) << "answers queued for questions that were never asked";
  }
};
