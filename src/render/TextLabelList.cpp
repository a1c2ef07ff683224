/*
 * Creates a label at the list's head; the list owns it, callers borrow the pointer.
 */
#include "render/TextLabelList.h"

#include <memory>

CTextLabel* CTextLabelList::AddLabel(IFonts* fonts, const std::string& text, const int& number) {
  CTextLabel* label = m_labels.PushFront(std::make_unique<CTextLabel>());
  label->Setup(fonts, text, number);
  label->UseListBlock(&m_block);
  return label;
}
