#pragma once
// The project file's XML layer. Writing: the caller fills a flat list of entries (open an
// element, put an attribute on it, close it), builds the tree from the list and saves it.
// Reading: the caller loads a file and asks for single attribute values, each addressed by
// three element names (root, project, section), a key attribute with its value and the name
// of the wanted attribute. Errors inside the layer are printed to standard output only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
}

struct CXmlEntry {
  int kind = -1;  // set by CXmlDocument::SetEntry
  std::string name;
  std::string value;
};

// What went wrong inside the layer, in the form PrintComError prints.
struct CXmlError {
  unsigned long code = 0;
  std::string message;  // empty: the code alone describes it
  std::string source;
  std::string description;
};

void PrintComError(const CXmlError& error);

// True for a name an element or attribute of the saved file can carry: a file holding any
// other name would no longer load.
bool IsXmlName(const std::string& name);

class CXmlDocument {
 public:
  enum EntryKind { kOpenElement = 0, kCloseElement = 1, kAttribute = 2, kEndOfList = 3 };

  CXmlDocument();
  virtual ~CXmlDocument();
  CXmlDocument(const CXmlDocument&) = delete;
  CXmlDocument& operator=(const CXmlDocument&) = delete;

  // A list of `count` empty entries plus the spare slot for the end marker, and a new empty
  // document. Comes before every other operation, for reading as for writing.
  void Initialize(const int& count);
  // Index 0 to count (count being the spare slot); any other index is ignored.
  void SetEntry(const int& index, int kind, std::string name, std::string value);
  // Builds the tree from entries 0 to count - 1. A failure is printed and ends the build; the
  // tree keeps what was built. False after a failure, so that a caller can keep a half-built
  // tree off the disk.
  bool BuildDom();
  // Elements and attributes only, no XML declaration. 1 when the whole file was written.
  int Save(const std::string& path);
  // The text Save writes; empty without a document.
  std::string Text() const;
  // 1 when the file was read and is well-formed XML; 0 otherwise.
  int Load(const std::string& path);
  // The text of one attribute, or "" when anything on the way is missing. Mode 0: the first
  // child element of the section that has `valueAttribute`. Any other mode: the first child
  // element whose `keyAttribute` equals `keyValue` exactly.
  std::string GetAttributeValue(const std::string& root, const std::string& project,
                                const std::string& section, const std::string& keyAttribute,
                                const std::string& keyValue, const std::string& valueAttribute,
                                const int& mode) const;
  // One walk over a section for a list of entries: for each child element of the section that
  // carries `keyAttribute`, in document order, its key text and the text of `valueAttribute`
  // ("" when missing). Empty when anything on the way is missing.
  std::vector<std::pair<std::string, std::string>> GetKeyedValues(
      const std::string& root, const std::string& project, const std::string& section,
      const std::string& keyAttribute, const std::string& valueAttribute) const;

 private:
  int m_count = 0;
  std::vector<CXmlEntry> m_entries;
  std::unique_ptr<pugi::xml_document> m_document;
};
