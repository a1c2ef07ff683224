#pragma once
// A named list of text labels sharing one block of 255 glyph lists, reserved when a label first
// draws with it, so that lists and labels can be made and deleted without a drawing context as
// long as none of them was drawn. Labels are keyed by their number; adding never checks it,
// and a lookup moves the label found to the head.

#include <string>

#include "model/NamedList.h"
#include "render/GlyphLists.h"
#include "render/TextLabel.h"

class CTextLabelList : public CNamedItem {
 public:
  CTextLabelList() = default;
  explicit CTextLabelList(const std::string& name) : CNamedItem(name, 0) {}

  // A new head label, set up with the font service, text and number, drawing with the list's
  // block; returns it.
  CTextLabel* AddLabel(IFonts* fonts, const std::string& text, const int& number);
  int FindLabel(const int& number) { return m_labels.FindById(number); }
  CTextLabel* GetLabel(const int& number) { return m_labels.GetById(number); }
  // The label of that number without moving it: drawing keeps the list's order.
  CTextLabel* PeekLabel(const int& number) { return m_labels.PeekById(number); }
  const CTextLabel* PeekLabel(const int& number) const { return m_labels.PeekById(number); }
  int RemoveLabel(const int& number) { return m_labels.RemoveById(number); }
  CTextLabel* GetFirstItem() const { return m_labels.GetHead(); }
  std::string GetListName() const { return GetName(); }
  int GetCount() const { return m_labels.GetCount(); }

  // The list's block (reserved on the first call; a context must be current).
  unsigned int GetDisplayListBase() { return m_block.Base(); }
  bool HasDisplayLists() const { return m_block.IsReserved(); }

  CNamedList<CTextLabel>& Labels() { return m_labels; }
  const CNamedList<CTextLabel>& Labels() const { return m_labels; }

 private:
  CGlyphListBlock m_block;  // outlives the labels that point to it
  CNamedList<CTextLabel> m_labels;
};
