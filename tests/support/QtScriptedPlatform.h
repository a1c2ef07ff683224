#pragma once
// The scripted platform for Qt Test programs: what nobody expected is collected for the test to
// check at its end, since a Qt Test failure cannot be raised from inside a platform call.

#include <QString>
#include <QStringList>
#include <string>

#include "ScriptedPlatform.h"

class CQtScriptedPlatform : public CScriptedPlatform {
 public:
  CQtScriptedPlatform()
      : CScriptedPlatform(
            [this](const std::string& what) { failures << QString::fromStdString(what); }) {}
  QStringList failures;
};
