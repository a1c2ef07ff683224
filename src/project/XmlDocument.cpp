/*
 * Turns a flat list of entries into a pugixml tree and back into text, and looks up attribute
 * values in a loaded tree. For writing, Initialize sizes the list and starts an empty document,
 * SetEntry fills the slots, BuildDom replays them through ApplyEntry and Save writes what Text
 * returns. For reading, Load fills the same document and both lookups reach their section through
 * SectionOf. Build and save errors are made by MakeError and printed by PrintComError, while Load
 * reports failure only by its result.
 */
#include "project/XmlDocument.h"

#include <cstdio>
#include <pugixml.hpp>
#include <utility>

#include "io/TextWriter.h"

namespace {

constexpr unsigned long kNoCurrentNode = 0x80004003UL;
constexpr unsigned long kInvalidName = 0x80070057UL;
constexpr unsigned long kFailure = 0x80004005UL;
constexpr unsigned long kFirstNumberedError = 0x80040200UL;
constexpr unsigned long kLastNumberedError = 0x8004FFFFUL;

const char* const kSource = "CXmlDocument";

CXmlError MakeError(unsigned long code, std::string description) {
  // Any code other than the two tested here gets the general text.
  const char* message = code == kNoCurrentNode ? "No current element."
                        : code == kInvalidName ? "Invalid name."
                                               : "Failure.";
  return CXmlError{code, message, kSource, std::move(description)};
}

// The message without its trailing line end; a code without a message describes itself.
std::string CodeMeaning(const CXmlError& error) {
  std::string meaning = error.message;
  if (meaning.size() >= 2 && meaning.compare(meaning.size() - 2, 2, "\r\n") == 0)
    meaning.resize(meaning.size() - 2);
  // The original message is tested, not the trimmed one, so a message holding only a line end
  // yields an empty meaning instead of the texts below.
  if (!error.message.empty()) return meaning;
  char text[64];
  // The lower bound itself is excluded: 0x80040203 gives "IDispatch error #3", but 0x80040200 is
  // printed as an unknown error.
  if (error.code > kFirstNumberedError && error.code <= kLastNumberedError)
    std::snprintf(text, sizeof text, "IDispatch error #%d",
                  static_cast<int>(error.code - kFirstNumberedError));
  else
    std::snprintf(text, sizeof text, "Unknown error 0x%0lX", error.code);
  return text;
}

// Bytes from 0x80 up are accepted without decoding, so every non-ASCII UTF-8 character passes as
// part of a name.
bool IsNameStart(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

pugi::xml_node FirstChildElement(const pugi::xml_node& parent, const std::string& name) {
  // The type test is needed because text nodes have an empty name, which would match an empty
  // search name.
  for (pugi::xml_node child : parent.children())
    if (child.type() == pugi::node_element && name == child.name()) return child;
  return pugi::xml_node();
}

// The section element under root and project, or an empty node.
pugi::xml_node SectionOf(const pugi::xml_document* document, const std::string& root,
                         const std::string& project, const std::string& section) {
  if (!document) return pugi::xml_node();
  // Only the first element of each name is followed. If the first matching project lacks the
  // section, a later project of the same name is not tried.
  pugi::xml_node node = FirstChildElement(*document, root);
  if (node) node = FirstChildElement(node, project);
  if (node) node = FirstChildElement(node, section);
  return node;
}

bool HasElementChild(const pugi::xml_node& node) {
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element) return true;
  return false;
}

// One entry applied to the tree; false (and `error` filled) when it cannot be.
bool ApplyEntry(const CXmlEntry& entry, pugi::xml_node& current, CXmlError& error) {
  const bool known = entry.kind == CXmlDocument::kOpenElement ||
                     entry.kind == CXmlDocument::kCloseElement ||
                     entry.kind == CXmlDocument::kAttribute;
  // Slots never set (kind -1) and the end marker are skipped as successes, so gaps in the list do
  // no harm.
  if (!known) return true;
  // The cursor becomes empty when a close entry is applied at the document level. That close
  // itself passes; the next known entry is refused here.
  if (!current) {
    error = MakeError(kNoCurrentNode, "An entry follows the close of the document level.");
    return false;
  }
  if (entry.kind == CXmlDocument::kCloseElement) {
    // Attributes that follow go to the parent again, so an element can still receive attributes
    // after its children are closed.
    current = current.parent();
    return true;
  }
  // pugixml would store a bad name without complaint, so it has to be stopped before it reaches
  // the tree.
  if (!IsXmlName(entry.name)) {
    error = MakeError(kInvalidName, "\"" + entry.name + "\" is not an XML name.");
    return false;
  }
  const bool atDocument = current.type() == pugi::node_document;
  if (entry.kind == CXmlDocument::kAttribute) {
    if (atDocument) {
      error = MakeError(kFailure, "An attribute needs an open element.");
      return false;
    }
    // A repeated attribute overwrites the first one, because XML forbids the same attribute twice
    // on an element.
    pugi::xml_attribute attribute = current.attribute(entry.name.c_str());
    if (!attribute) attribute = current.append_attribute(entry.name.c_str());
    attribute.set_value(entry.value.c_str());
    return true;
  }
  // Well-formed XML has exactly one root element, and pugixml does not enforce this when nodes are
  // appended.
  if (atDocument && HasElementChild(current)) {
    error = MakeError(kFailure, "A document holds one root element only.");
    return false;
  }
  // The new element becomes the cursor, so the entries after it apply to it until its close entry.
  current = current.append_child(entry.name.c_str());
  if (!current) {
    error = MakeError(kFailure, "The element could not be added.");
    return false;
  }
  return true;
}

// pugixml may deliver its output in several pieces, so each write appends.
struct CStringSink : pugi::xml_writer {
  std::string text;
  void write(const void* data, std::size_t size) override {
    text.append(static_cast<const char*>(data), size);
  }
};

}  // namespace

bool IsXmlName(const std::string& name) {
  if (name.empty() || !IsNameStart(static_cast<unsigned char>(name[0]))) return false;
  // Digits, hyphens and dots are allowed only after the first character: "n2" passes, "2n" does
  // not.
  for (unsigned char c : name)
    if (!IsNameStart(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.') return false;
  return true;
}

void PrintComError(const CXmlError& error) {
  std::printf("Error\n");
  std::printf("\a\tCode = %08lx\n", error.code);
  std::printf("\a\tCode meaning = %s", CodeMeaning(error).c_str());
  std::printf("\a\tSource = %s\n", error.source.c_str());
  std::printf("\a\tDescription = %s\n", error.description.c_str());
  // Flushed at once so that the message is not held in a buffer when the output is redirected.
  std::fflush(stdout);
}

// Defined here and not in the header, where pugi::xml_document is only declared: destroying the
// unique_ptr needs the complete type.
CXmlDocument::CXmlDocument() = default;
CXmlDocument::~CXmlDocument() = default;

void CXmlDocument::Initialize(const int& count) {
  m_count = count > 0 ? count : 0;
  // The extra slot takes the end marker: a count of 3 gives indices 0 to 3, of which BuildDom
  // reads 0 to 2. A negative count is treated as 0, and earlier entries are dropped.
  m_entries.assign(static_cast<std::size_t>(m_count) + 1, CXmlEntry());
  m_document = std::make_unique<pugi::xml_document>();
}

void CXmlDocument::SetEntry(const int& index, int kind, std::string name, std::string value) {
  // Before Initialize the list is empty, so every index is ignored.
  if (index < 0 || index >= static_cast<int>(m_entries.size())) return;
  CXmlEntry& entry = m_entries[static_cast<std::size_t>(index)];
  entry.kind = kind;
  entry.name = std::move(name);
  entry.value = std::move(value);
}

bool CXmlDocument::BuildDom() {
  if (!m_document) return false;
  // Building starts at the document node and adds to what the tree already holds. A second build
  // without Initialize would meet the existing root element and fail. Elements still open at the
  // end of the list need no close entry.
  pugi::xml_node current = *m_document;
  CXmlError error;
  for (int i = 0; i < m_count; ++i) {
    if (!ApplyEntry(m_entries[static_cast<std::size_t>(i)], current, error)) {
      PrintComError(error);
      return false;
    }
  }
  return true;
}

// Does not know whether BuildDom succeeded, so the caller must check that result before saving.
int CXmlDocument::Save(const std::string& path) {
  if (!m_document) {
    PrintComError(MakeError(kNoCurrentNode, "There is no document to save."));
    return 0;
  }
  CTextWriter writer(path);
  writer.Text(Text());
  if (writer.Close()) return 1;
  PrintComError(MakeError(kFailure, "The file " + path + " could not be written."));
  return 0;
}

std::string CXmlDocument::Text() const {
  if (!m_document) return "";
  CStringSink sink;
  // Unindented: indentation grows with the square of the depth of a deep tree.
  m_document->save(sink, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return sink.text;
}

int CXmlDocument::Load(const std::string& path) {
  // Reading therefore also works without Initialize. The load discards the tree held before, even
  // when it fails.
  if (!m_document) m_document = std::make_unique<pugi::xml_document>();
  // The default parse leaves document type declarations alone: no entity is ever expanded
  // beyond the five predefined ones, and nothing outside the file is read.
  const pugi::xml_parse_result result = m_document->load_file(path.c_str(), pugi::parse_default);
  return result ? 1 : 0;
}

std::string CXmlDocument::GetAttributeValue(const std::string& root, const std::string& project,
                                            const std::string& section,
                                            const std::string& keyAttribute,
                                            const std::string& keyValue,
                                            const std::string& valueAttribute,
                                            const int& mode) const {
  const pugi::xml_node node = SectionOf(m_document.get(), root, project, section);
  if (!node) return "";
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    // In mode 0 the key arguments are ignored and children without the wanted attribute are passed
    // over.
    if (mode == 0) {
      const pugi::xml_attribute value = child.attribute(valueAttribute.c_str());
      if (value) return value.as_string();
      continue;
    }
    const pugi::xml_attribute key = child.attribute(keyAttribute.c_str());
    // The first matching key ends the search, even when that element lacks the wanted attribute;
    // the result is then "".
    if (key && keyValue == key.value()) return child.attribute(valueAttribute.c_str()).as_string();
  }
  return "";
}

std::vector<std::pair<std::string, std::string>> CXmlDocument::GetKeyedValues(
    const std::string& root, const std::string& project, const std::string& section,
    const std::string& keyAttribute, const std::string& valueAttribute) const {
  std::vector<std::pair<std::string, std::string>> values;
  const pugi::xml_node node = SectionOf(m_document.get(), root, project, section);
  // A missing section is an empty node, which has no children, so the list stays empty without a
  // separate test.
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    const pugi::xml_attribute key = child.attribute(keyAttribute.c_str());
    // Repeated keys are all kept as separate pairs, unlike GetAttributeValue, which stops at the
    // first.
    if (key) values.emplace_back(key.value(), child.attribute(valueAttribute.c_str()).as_string());
  }
  return values;
}
