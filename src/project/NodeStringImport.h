#pragma once
// Makes a case self-contained: every series file that its node-string file names is copied
// into the case folder (found where the file says, beside the node-string file, or picked by
// the user), and the node-string file is written again naming the copies. The file is read
// first, then the user is asked for what cannot be found, then the copies are made and the
// file is written. Made on the stack for one call.

#include <string>
#include <utility>

class CNodeStringImport {
 public:
  // caseFolder: where the copies go; without one nothing is copied.
  explicit CNodeStringImport(std::string caseFolder) : m_caseFolder(std::move(caseFolder)) {}

  // base: the case's file path without extension; base + ".nsg" is read and rewritten.
  void ImportNodeStringFile(const std::string& base);

 private:
  std::string m_caseFolder;
};
